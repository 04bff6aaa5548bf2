#pragma once

#include <QStringList>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace ledger {

// The grid's rows for one account and month, top row first.
struct LedgerView {
    bool exists = false;  // false: the single "dataなし" row
    bool readable = true;
    std::vector<QStringList> rows;
    double closing = 0;
};

// Rows of five cells: day and item, expense, code, income, running balance.
LedgerView loadLedger(const store::DataDir& dir, const QString& account,
                      const text::MonthKey& month);

// Rows of three cells without balances: day and item, amount, code.
LedgerView loadPlainListing(const store::DataDir& dir, const QString& account,
                            const text::MonthKey& month);

// The row shown for a month without a file.
QStringList missingMonthRow();

// The grid's header row.
QStringList ledgerHeader();

}  // namespace ledger
