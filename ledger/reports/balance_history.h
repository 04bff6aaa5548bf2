#pragma once

#include <QStringList>
#include <vector>

#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

struct HistoryAccount {
    int number = 0;
    QString name;
};

// Each account's closing balance at the end of every month of a range, computed from its
// month files: a month without a file keeps the balance of the month before, and before an
// account's first month file its balance is 0. Accounts whose first month file lies after
// the range are left out.
struct BalanceHistory {
    store::Status status;
    std::vector<HistoryAccount> accounts;
    std::vector<text::MonthKey> months;
    std::vector<std::vector<double>> closings;  // [month][account], in the order above
    std::vector<double> totals;                 // [month], over every account
};

BalanceHistory balanceHistory(const store::DataDir& dir, const text::MonthKey& first,
                              const text::MonthKey& last);

// A heading line "yymm", the account names and "合計", then one line per month: yymm, each
// closing and the total; tab-separated.
QStringList historyLines(const BalanceHistory& history);

}  // namespace ledger
