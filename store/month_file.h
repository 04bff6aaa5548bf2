#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace store {

// One entry of a month file, its fields as read.
struct Entry {
    QString head;    // mmdd and the item text
    QString code;    // category code 1..16
    QString amount;  // as the writer had it

    // Codes 1 and 16 bring money in; every other code takes it out.
    bool isIncome() const;
    bool isCarryOver() const { return head.endsWith(QStringLiteral("繰越")); }
    double signedAmount() const;
    bool operator==(const Entry&) const = default;
};

// The fields of a text (store/fields.h), three at a time; a last record cut short keeps empty
// fields.
std::vector<Entry> parseEntries(const QString& text);

// "head",code,amount and CR LF.
QString entryLine(const Entry& entry);
QString entryLines(const std::vector<Entry>& entries);

// The carry-over line of a month: "mm01繰越",1, and the balance as number to text.
Entry carryOverEntry(const QString& month, double balance);

// The running balance after the last entry.
double closingBalance(const std::vector<Entry>& entries);

// Gnnyymm.d20, or the ".D20" form where only that one exists.
QString monthFilePath(const DataDir& dir, const QString& account, const text::MonthKey& month);

// What was read of a month file: nothing when the file does not exist, and a read error
// apart from that.
struct MonthRead {
    bool exists = false;
    bool readable = true;
    QString content;
};
MonthRead readMonthFile(const DataDir& dir, const QString& account, const text::MonthKey& month);

}  // namespace store
