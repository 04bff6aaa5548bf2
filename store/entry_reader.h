#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "store/category_code.h"
#include "store/fields.h"
#include "store/month_file.h"
#include "text/number.h"

namespace store {

// One record of a month file as its CP932 bytes; a field is decoded only where it is used as
// text. Codes and amounts are numbers, which only ASCII bytes can form: the reader reads their
// values as it passes their bytes.
struct EntryFields {
    QByteArrayView head;
    QByteArrayView code;
    QByteArrayView amount;
    double codeNumber = 0;    // text::valueOf(code)
    double amountNumber = 0;  // text::valueOf(amount)

    QString headText() const;
    Entry decoded() const;
    double amountValue() const { return amountNumber; }
    // By the value of the code: income and a transfer in bring money in.
    bool bringsMoneyIn() const { return category::bringsMoneyIn(codeNumber); }
    double signedAmount() const { return bringsMoneyIn() ? amountNumber : -amountNumber; }
    // Whether the head ends in the carry-over word, as decoded characters. The word's four
    // bytes, compared inline as one word, find the heads worth decoding; bytes can match across
    // two characters, so the decoded head decides (callgrind, BM_CheckBook120: 1.64 M → 0.33 M
    // instructions; the four bytes a constant rather than the word encoded once: 9.59 M →
    // 8.70 M).
    bool isCarryOver() const {
        return head.size() >= 4 && std::memcmp(head.end() - 4, kCarryOverBytes, 4) == 0 &&
               headEndsInCarryOverWord();
    }

private:
    static constexpr QStringView kCarryOverWord = u"繰越";
    static constexpr char kCarryOverBytes[] = "\x8c\x4a\x89\x7a";  // 繰越 in CP932
    bool headEndsInCarryOverWord() const;
};

namespace reader_detail {

using Byte = unsigned char;

// A code or an amount of the usual line: blanks before it skipped, its bytes up to the next
// byte from ',' down (the only bytes the reading rules treat apart), and its value. Digits
// alone, up to the 15 that text::valueOf reads itself, are summed as they are passed (callgrind,
// BM_CategoryReport33x200: 1.76 M → 1.70 M instructions, BM_CheckBook120: 8.70 M → 8.33 M).
inline QByteArrayView numberField(const Byte*& q, const Byte* end, double& value) {
    if (q != end && *q <= ' ')
        while (q != end && (*q == ' ' || *q == '\t')) ++q;
    const Byte* const start = q;
    std::uint64_t digits = 0;  // wraps harmlessly past 15 digits, which go to text::valueOf
    while (q != end && unsigned(*q - '0') < 10) digits = digits * 10 + (*q++ - '0');
    if ((q == end || *q <= ',') && q - start <= 15) {
        value = static_cast<double>(static_cast<long long>(digits));
        return QByteArrayView(start, q - start);
    }
    while (q != end && *q > ',') ++q;
    const QByteArrayView field(start, q - start);
    value = text::valueOf(field);
    return field;
}

// The line nearly every record is, `"head",code,amount` and its line end: memchr finds the
// head's closing quote, and one pass over the few bytes after it the other two fields. Where
// the next record begins, or null for any other shape, which the field reader reads instead.
inline const Byte* usualRecord(const Byte* p, const Byte* end, EntryFields& entry) {
    if (*p != '"') return nullptr;
    const auto* close = static_cast<const Byte*>(std::memchr(p + 1, '"', size_t(end - p - 1)));
    if (!close || end - close < 2 || close[1] != ',') return nullptr;
    entry.head = QByteArrayView(p + 1, close - p - 1);
    const Byte* q = close + 2;
    entry.code = numberField(q, end, entry.codeNumber);
    if (q == end || *q != ',') return nullptr;
    ++q;
    entry.amount = numberField(q, end, entry.amountNumber);
    if (entry.amount.data() == reinterpret_cast<const char*>(end)) return nullptr;  // cut short
    if (end - q >= 2 && q[0] == '\r' && q[1] == '\n') return q + 2;
    if (q == end) return q;
    if (*q == '\r' || *q == '\n') return q + 1;
    return nullptr;
}

}  // namespace reader_detail

// The month file reader: visits the records of a month file's bytes in order, three fields
// each, and stops after a last record cut short by the end of the bytes, which it visits with
// `whole` false and whose missing fields are empty; false when there was one. A visit that
// returns false ends the reading there. The usual line is read by usualRecord (callgrind:
// BM_CategoryReport33x200 1.95 M → 1.76 M instructions, BM_CheckBook120 10.7 M → 9.59 M, the
// numbers read as before), any other by the field reader.
template <typename Visit>  // void or bool (const EntryFields& entry, bool whole)
bool readEntries(QByteArrayView bytes, Visit visit) {
    const auto* p = reinterpret_cast<const reader_detail::Byte*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (true) {
        while (p != end && *p <= ' ' && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
        if (p == end) return true;
        EntryFields entry;
        bool whole = true;
        if (const auto* next = reader_detail::usualRecord(p, end, entry)) {
            p = next;
        } else {
            entry = {};
            ByteFieldReader reader(QByteArrayView(p, end - p));
            entry.head = reader.nextView();
            whole = false;
            if (!reader.atEnd(false)) {
                entry.code = reader.nextView();
                if (!reader.atEnd(false)) {
                    entry.amount = reader.nextView();
                    whole = true;
                }
            }
            entry.codeNumber = text::valueOf(entry.code);
            entry.amountNumber = text::valueOf(entry.amount);
            p = reader.position();
        }
        if constexpr (std::is_same_v<decltype(visit(entry, whole)), bool>) {
            if (!visit(entry, whole)) return whole;
        } else {
            visit(entry, whole);
        }
        if (!whole) return false;
    }
}

// The records decoded; a last record cut short is kept with empty fields, or dropped as a
// reader that stops at a fault does.
enum class CutRecord { kept, dropped };
std::vector<Entry> decodedEntries(QByteArrayView bytes, CutRecord cut = CutRecord::kept);

}  // namespace store
