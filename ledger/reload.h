#pragma once

#include "ledger/ledger_view.h"
#include "store/status.h"

namespace ledger {

// What the main window shows after a ledger reload.
struct Reload {
    LedgerView view;
    QString balanceText;  // for the balance box
    store::Status status;
};

// Loads the month of an account; in today's month the balance file receives the balance
// shown, through applyChange, only where it moved: showing a month changes nothing on the
// disk (nor takes the day's snapshot of the book) otherwise. A month file that cannot be read
// changes no file.
Reload reloadLedger(const store::DataDir& dir, const QString& account, const text::MonthKey& shown,
                    const QString& shownBalance, const text::MonthKey& today);

// The balance of an account as its balance file holds it; a missing file is written with 0,
// one that cannot be read is reported and left as it is.
struct AccountBalance {
    QString text;
    store::Status status;
};
AccountBalance selectAccountBalance(const store::DataDir& dir, const QString& account);

}  // namespace ledger
