#pragma once

#include <QStringList>
#include <vector>

#include "ledger/change/book_change.h"
#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

// Lines a month file may hold to be sorted.
constexpr int kSortLimit = 200;

// The lines in the order of the exchange procedure on their mmdd keys: for each i, for each
// j, lines i and j change places when the key of i is smaller. Equal keys end where that
// procedure puts them.
QStringList sortedByDate(const QStringList& lines);
// The same order as positions of the lines.
std::vector<qsizetype> dateOrder(const QStringList& lines);

// Sorts the month file of an account by date; each line keeps its bytes.
struct SortResult {
    bool sorted = false;  // the file was rewritten
    QString printed;      // for the window's background
    store::Status status;
    std::vector<WrittenFile> written;  // what the sort changed
};
SortResult sortMonth(const store::DataDir& dir, const QString& account,
                     const text::MonthKey& month);

}  // namespace ledger
