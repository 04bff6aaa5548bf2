#pragma once

#include <QStringList>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace ledger {

// Rows a grid is given at most: a month beyond them is not a ledger one can read line by
// line, and millions of rows would take minutes and gigabytes to show.
constexpr qsizetype kMostShownRows = 100000;

// The grid's rows for one account and month, top row first: the latest kMostShownRows
// entries, the balance still running over all of them.
struct LedgerView {
    bool exists = false;  // false: the single "dataなし" row
    bool readable = true;
    std::vector<QStringList> rows;
    double closing = 0;
    qsizetype hiddenRows = 0;  // the earliest entries, not shown
};

// Says that only the latest rows are shown; empty when every row is.
QString hiddenRowsMessage(const LedgerView& view);

// Rows of five cells: day and item, expense, code, income, running balance.
LedgerView loadLedger(const store::DataDir& dir, const QString& account,
                      const text::MonthKey& month);

// The row shown for a month without a file.
QStringList missingMonthRow();

// The grid's header row.
QStringList ledgerHeader();

}  // namespace ledger
