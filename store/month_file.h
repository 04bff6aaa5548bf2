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
    QString code;    // category code (store/category_code.h)
    QString amount;  // as the writer had it

    // By the value of the code: income and a transfer in bring money in.
    bool isIncome() const;
    bool isCarryOver() const { return head.endsWith(QStringLiteral("繰越")); }
    double signedAmount() const;
    bool operator==(const Entry&) const = default;
};

// "head",code,amount and CR LF. A field read with a quote inside is written without quotes,
// a code or amount with a comma inside (or a code with blanks at an end) within quotes, so
// that the line reads back as the same fields.
QString entryLine(const Entry& entry);
QString entryLines(const std::vector<Entry>& entries);

// The carry-over line of a month: "mm01繰越",1, and the balance as number to text.
Entry carryOverEntry(const QString& month, double balance);

// The running balance after the last entry.
double closingBalance(const std::vector<Entry>& entries);

// The month file's name, the lower-case extension unless only the upper-case one is there,
// and whether it exists, each name examined once.
struct MonthFileName {
    QString path;
    Existence existence;
};
MonthFileName findMonthFile(const DataDir& dir, const QString& account,
                            const text::MonthKey& month);

// Gnnyymm.d20, or the ".D20" form where only that one exists.
QString monthFilePath(const DataDir& dir, const QString& account, const text::MonthKey& month);

// What was read of a month file: nothing when the file does not exist, and a read error
// apart from that (a name that cannot be examined is one too). `path` is the name read, or
// the one a new file of the month takes.
struct MonthRead {
    bool exists = false;
    bool readable = true;
    QByteArray bytes;  // read with store/entry_reader.h
    QString path;
};
MonthRead readMonthFile(const DataDir& dir, const QString& account, const text::MonthKey& month);

}  // namespace store
