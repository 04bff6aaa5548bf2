#pragma once

#include <QStringList>
#include <optional>

#include "ledger/reports/csv_text.h"
#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

struct MonthSpan {
    text::MonthKey first;
    text::MonthKey last;
};

// Every entry of the book as lines of CSV, for a spreadsheet: the heading
// 日付,口座,項目,品目,支出,収入,相手口座, then one line per entry, months in calendar order,
// accounts in number order, entries in file order: the date yyyy-mm-dd, the account's name,
// the category's name (the code as read for a code outside 1 to 16), the item, the amount
// under 支出 or 収入 as it counts in the balance, and a transfer's other account. Carry-over
// lines are left out. Without a span, every month that has a file.
struct EntryExport {
    store::Status status;
    QStringList lines;
    int entries = 0;
};
EntryExport entryCsvLines(const store::DataDir& dir, const std::optional<MonthSpan>& span);

QStringList entryCsvHeadings();

// The lines written to the file at `path` (relative to the current directory) in the
// encoding; `entries` counts the entries written.
EntryExport exportEntryCsv(const store::DataDir& dir, const std::optional<MonthSpan>& span,
                           const QString& path, CsvEncoding encoding);

}  // namespace ledger
