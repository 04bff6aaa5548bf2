#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "store/fields.h"
#include "text/month.h"

namespace store {

// One entry of a month file, its fields as read.
struct Entry {
    QString head;    // mmdd and the item text
    QString code;    // category code (store/category_code.h)
    QString amount;  // as the writer had it

    // By the value of the code: income and a transfer in bring money in.
    bool isIncome() const;
    bool isCarryOver() const { return head.endsWith(QStringLiteral("繰越")); }
    double signedAmount() const;
    bool operator==(const Entry&) const = default;
};

// The fields of a text (store/fields.h), three at a time; a last record cut short keeps empty
// fields.
std::vector<Entry> parseEntries(const QString& text);

// The entries as a reader that stops at a fault keeps them: a last record cut short by the
// end of the text is dropped, and `complete` tells whether one was.
// An entry's fields as views into the text read, for readers that look at every entry and
// keep few; views into CP932 bytes for readers that need no text.
template <typename View>
struct BasicEntryView {
    View head;
    View code;
    View amount;
};
using EntryView = BasicEntryView<QStringView>;

// Visits the whole entries in order and stops at a record cut short by the end of the text;
// false when there was one. `whole` is false only for such a last record.
template <typename View, typename Visit>  // void(const BasicEntryView<View>& entry, bool whole)
bool scanRecords(View text, Visit visit) {
    BasicFieldReader<View> reader(text);
    while (!reader.atEnd(true)) {
        BasicEntryView<View> entry;
        entry.head = reader.nextView();
        bool whole = false;
        if (!reader.atEnd(false)) {
            entry.code = reader.nextView();
            if (!reader.atEnd(false)) {
                entry.amount = reader.nextView();
                whole = true;
            }
        }
        visit(entry, whole);
        if (!whole) return false;
    }
    return true;
}

template <typename Visit>  // void(const EntryView& entry, bool whole)
bool scanEntries(QStringView text, Visit visit) {
    return scanRecords(text, visit);
}

template <typename Visit>  // void(const EntryView& entry)
bool forEachEntry(QStringView text, Visit visit) {
    return scanEntries(text, [&](const EntryView& entry, bool whole) {
        if (whole) visit(entry);
    });
}

struct ParsedEntries {
    std::vector<Entry> entries;
    bool complete = true;
};
ParsedEntries parseEntriesUpToFault(const QString& text);

// "head",code,amount and CR LF. A field read with a quote inside is written without quotes,
// a code or amount with a comma inside (or a code with blanks at an end) within quotes, so
// that the line reads back as the same fields.
QString entryLine(const Entry& entry);
QString entryLines(const std::vector<Entry>& entries);

// The carry-over line of a month: "mm01繰越",1, and the balance as number to text.
Entry carryOverEntry(const QString& month, double balance);

// The running balance after the last entry.
double closingBalance(const std::vector<Entry>& entries);

// Gnnyymm.d20, or the ".D20" form where only that one exists.
QString monthFilePath(const DataDir& dir, const QString& account, const text::MonthKey& month);

// What was read of a month file: nothing when the file does not exist, and a read error
// apart from that (a name that cannot be examined is one too).
struct MonthRead {
    bool exists = false;
    bool readable = true;
    QString content;
};
MonthRead readMonthFile(const DataDir& dir, const QString& account, const text::MonthKey& month);

}  // namespace store
