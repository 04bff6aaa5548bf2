#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace store {

// "定期.dat": the entries booked every month, one a line (CP932, CR LF), nine fields:
//
//   day,code,"item",amount,account,other,first,last,booked
//   25,5,"家賃",80000,00,,2612,,2612
//
// day of the month (1 to 31; beyond the month's end it is booked on its last day), category
// code, item between double quotes, amount as a plain number, account number as two digits,
// the other account's number for a transfer (empty otherwise), the first month yymm, the
// last month yymm (empty: no end) and the last month booked yymm (empty: none yet). Every
// month from the first up to the booked one has been booked, so what was booked is known
// by entry and month from the last field alone, and editing the other fields books no month
// again.
struct RecurringEntry {
    int day = 1;
    int code = 0;
    QString item;
    double amount = 0;
    int account = 0;
    std::optional<int> other;
    text::MonthKey first;
    std::optional<text::MonthKey> last;
    std::optional<text::MonthKey> booked;
    bool operator==(const RecurringEntry&) const = default;
};

QString recurringFilePath(const DataDir& dir);

// The entries; none when the file does not exist. A file that cannot be read, or a line that
// does not read as an entry, is a failure that names it.
struct RecurringRead {
    Status status;
    std::vector<RecurringEntry> entries;
};
RecurringRead readRecurring(const DataDir& dir);

QString recurringLines(const std::vector<RecurringEntry>& entries);

}  // namespace store
