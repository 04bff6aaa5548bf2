#pragma once

#include <optional>

#include "ledger/book.h"
#include "store/file_system.h"
#include "store/status.h"

namespace ledger {

// The running balance after the last line of a month file; the fallback when it does not
// exist, nothing when it exists but cannot be read.
std::optional<double> monthClosingBalance(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month, double fallback);

// Sets the amount of every carry-over line of the month to the balance, keeping the bytes of
// every other line; creates the month with its carry-over line when it has no file.
store::Status carryOverRewrite(const store::DataDir& dir, const QString& account,
                               const text::MonthKey& month, double balance);

// The balance a month without a file opens with: the carry-over of the first later month up
// to the current month that has a file (0 when that file has none), else the balance file
// (0 when there is none). A failure when a later month file cannot be read.
struct Opening {
    store::Status status;
    double balance = 0;
};
Opening openingBalance(const Book& book, const QString& account, const text::MonthKey& month);

// After a change in a month file: carries its closing balance through the carry-over lines
// of the following months up to the current month and writes the balance file there.
// Nothing is written when the month lies after the current month.
store::Status carryForward(const Book& book, const QString& account, const text::MonthKey& from);

// The files a change in the month rewrites for one account: the month itself, every later
// month up to the current month and the balance file; none for a month after the current one.
int filesRewritten(const Book& book, const text::MonthKey& month);

}  // namespace ledger
