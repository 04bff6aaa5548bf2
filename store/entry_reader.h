#pragma once

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "store/category_code.h"
#include "store/fields.h"
#include "store/month_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace store {

// One record of a month file as its CP932 bytes; a field is decoded only where it is used as
// text. Codes and amounts are numbers, which only ASCII bytes can form.
struct EntryFields {
    QByteArrayView head;
    QByteArrayView code;
    QByteArrayView amount;

    QString headText() const;
    Entry decoded() const;
    // Inline, as every scan asks them of every entry (see text::valueOf for what it buys).
    double amountValue() const { return text::valueOf(amount); }
    // By the value of the code: income and a transfer in bring money in.
    bool bringsMoneyIn() const { return category::bringsMoneyIn(text::valueOf(code)); }
    double signedAmount() const {
        const double value = amountValue();
        return bringsMoneyIn() ? value : -value;
    }
    // Whether the head ends in the carry-over word, as decoded characters. The word's bytes,
    // compared inline, find the heads worth decoding; bytes can match across two characters,
    // so the decoded head decides (callgrind, BM_CheckBook120: 1.64 M → 0.33 M instructions).
    bool isCarryOver() const {
        const QByteArrayView word = carryOverBytes();
        return head.size() >= word.size() &&
               std::equal(word.begin(), word.end(), head.end() - word.size()) &&
               headEndsInCarryOverWord();
    }

private:
    static constexpr QStringView kCarryOverWord = u"繰越";
    static QByteArrayView carryOverBytes() {
        static const QByteArray bytes = *text::encodeCp932(kCarryOverWord.toString());
        return bytes;
    }
    bool headEndsInCarryOverWord() const;
};

// The month file reader: visits the records of a month file's bytes in order, three fields
// each, and stops after a last record cut short by the end of the bytes, which it visits with
// `whole` false and whose missing fields are empty; false when there was one. A visit that
// returns false ends the reading there.
template <typename Visit>  // void or bool (const EntryFields& entry, bool whole)
bool readEntries(QByteArrayView bytes, Visit visit) {
    ByteFieldReader reader(bytes);
    while (!reader.atEnd(true)) {
        EntryFields entry;
        entry.head = reader.nextView();
        bool whole = false;
        if (!reader.atEnd(false)) {
            entry.code = reader.nextView();
            if (!reader.atEnd(false)) {
                entry.amount = reader.nextView();
                whole = true;
            }
        }
        if constexpr (std::is_same_v<decltype(visit(entry, whole)), bool>) {
            if (!visit(entry, whole)) return whole;
        } else {
            visit(entry, whole);
        }
        if (!whole) return false;
    }
    return true;
}

// The records decoded; a last record cut short is kept with empty fields, or dropped as a
// reader that stops at a fault does.
enum class CutRecord { kept, dropped };
std::vector<Entry> decodedEntries(QByteArrayView bytes, CutRecord cut = CutRecord::kept);

}  // namespace store
