#pragma once

#include <optional>

#include "store/data_dir.h"
#include "store/month_file.h"
#include "store/status.h"

namespace ledger {

// Where the other half of a deleted transfer lies.
struct Counterpart {
    QString account;
    QString path;   // its month file, under the name it is written by
    int line = 0;   // 1-based
    int lines = 0;  // lines of that month file
};

// The other half of a transfer entry of `account`: the last line of the other account's month
// file whose code is the mirror code, whose amount has the same value and whose head from the
// day on is the entry's day and item, the mirror's separator and this account's name; nothing
// when there is none. The other account is the first line of the account list naming it, else
// cash.
struct CounterpartSearch {
    std::optional<Counterpart> found;
    store::Status status;
};
CounterpartSearch findCounterpart(const store::DataDir& dir, int account,
                                  const text::MonthKey& month, const store::Entry& entry);

}  // namespace ledger
