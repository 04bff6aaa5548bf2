#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

#include "ledger/change/book_change.h"
#include "store/data_dir.h"
#include "store/status.h"

namespace ledger {

// Every account's balance as its file holds it, and their sum.
struct Balances {
    bool accountListFound = true;
    std::vector<QStringList> rows;  // name cut to 4 characters, balance text as read
    double total = 0;
};

// Accounts with a balance file holding a field, in account order; nothing when the account
// list is missing.
Balances accountBalances(const store::DataDir& dir);

// The row under the accounts: "合計 " and the total as number to text.
QStringList totalRow(double total);

// Appends the dated total to the history when it is above 0; otherwise writes nothing.
AppliedChange registerGrandTotal(const store::DataDir& dir, double total, const QDate& today);

}  // namespace ledger
