#pragma once

#include "ledger/book.h"
#include "store/status.h"

namespace ledger {

// The cash balance from "Z00". When "Z00" does not exist this is the first run: "Z00" and
// one balance file per line of the account list are written with 0 (only "Z00" when the
// account list cannot be read), and the balance is 0. A "Z00" that exists but cannot be read
// is a failure, and nothing is written.
struct FirstRun {
    double cashBalance = 0;
    store::Status status;
};
FirstRun openCashBalance(const store::DataDir& dir);

// A new month: when the cash file of the month does not exist, it is written with its
// carry-over line of the cash balance. At every start, the month file of every account that
// has a balance file and no month file yet is written the same way. An existing month file
// is never replaced.
struct NewMonth {
    bool started = false;  // the cash file was missing
    double cashBalance = 0;
    store::Status status;
};
NewMonth startNewMonth(const store::DataDir& dir, const text::MonthKey& month);

// The row the grid shows while a new month's files are made.
QStringList newMonthRow(double cashBalance);

}  // namespace ledger
