#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The head's closing quote from `from` on, or null. SSE2 compares sixteen bytes at once where
// they lie before the end, without a call (callgrind, BM_Register480/2000: 204.0 M → 199.1 M
// instructions, BM_CliAnnualYear 16.3 M → 15.4 M).
inline const Byte* closingQuote(const Byte* from, const Byte* end) {
#if defined(__SSE2__)
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
        if (quotes) return from + std::countr_zero(quotes);
    }
#endif
    return static_cast<const Byte*>(std::memchr(from, '"', size_t(end - from)));
}

#if defined(__SSE2__)
// The value of the first `count` (1 to 8) digits from p, the first the most significant,
// with eight bytes before the end: the digits moved to the top of a little-endian word behind
// leading zeros, summed in pairs, the pairs in fours and the two fours.
inline std::uint64_t digitsValue(const Byte* p, int count) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    x = (x ^ 0x3030303030303030) << (64 - 8 * count);
    x = (x * (10 << 8 | 1)) >> 8 & 0x00ff00ff00ff00ff;
    x = (x * (100 << 16 | 1)) >> 16;
    return std::uint16_t(x) * 10000ull + std::uint16_t(x >> 32);
}

// `,code,amount` and CR LF after the head's closing quote, read from the sixteen bytes from
// the comma: which of them are digits marks where the code and the amount end. A code of one
// or two digits and an amount of one to eight; where the next record begins, or null for
// any other shape and where fewer bytes follow, which numberField reads. Against numberField
// over every line, usualRecord inlined (callgrind: BM_Register480/2000 243.6 M → 204.0 M
// instructions, BM_CheckBook120 7.27 M → 6.56 M, BM_CategoryReport33x200 1.65 M → 1.42 M).
[[gnu::always_inline]] inline const Byte* usualTail(const Byte* comma, const Byte* end,
                                                    EntryFields& entry) {
    if (end - comma < 16) return nullptr;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(comma));
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                         _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    const unsigned others = ~unsigned(_mm_movemask_epi8(digits));  // the comma at 0 among them
    const int codeEnd = std::countr_zero(others & ~1u);
    const int amountEnd = std::countr_zero(others & ~0u << (codeEnd + 1));
    const int amountDigits = amountEnd - codeEnd - 1;
    if (unsigned(codeEnd - 2) > 1 || comma[codeEnd] != ',' || unsigned(amountDigits - 1) > 7)
        return nullptr;
    constexpr auto crLf = std::bit_cast<std::uint16_t>(std::array<Byte, 2>{'\r', '\n'});
    std::uint16_t lineEnd;
    std::memcpy(&lineEnd, comma + amountEnd, sizeof lineEnd);
    if (lineEnd != crLf) return nullptr;
    const unsigned first = comma[1] - '0';
    const unsigned code = codeEnd == 2 ? first : first * 10 + (comma[2] - '0');
    entry.code = QByteArrayView(comma + 1, codeEnd - 1);
    entry.codeNumber = code;
    entry.amount = QByteArrayView(comma + codeEnd + 1, amountDigits);
    entry.amountNumber = static_cast<double>(
        static_cast<std::int64_t>(digitsValue(comma + codeEnd + 1, amountDigits)));
    return comma + amountEnd + 2;
}
#endif

// The line nearly every record is, `"head",code,amount` and its line end: the head's closing
// quote found, then usualTail or one pass over the few bytes after it reads the other two
// fields. Where the next record begins, or null for any other shape, which the field reader
// reads instead.
[[gnu::always_inline]] inline const Byte* usualRecord(const Byte* p, const Byte* end,
                                                      EntryFields& entry) {
    if (*p != '"') return nullptr;
    const Byte* const close = closingQuote(p + 1, end);
    if (!close || end - close < 2 || close[1] != ',') return nullptr;
    entry.head = QByteArrayView(p + 1, close - p - 1);
#if defined(__SSE2__)
    if (const Byte* next = usualTail(close + 1, end, entry)) return next;
#endif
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
