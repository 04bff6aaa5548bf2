#pragma once

#include <optional>

#include "ledger/deletion.h"

namespace ledger {

// Where the other half of a deleted transfer lies.
struct Counterpart {
    QString account;
    int line = 0;   // 1-based
    int lines = 0;  // lines of that month file
};

// The last line of the other account's month file holding the mirror code, the amount, the
// day and item and the shown account's name; nothing when there is none.
struct CounterpartSearch {
    std::optional<Counterpart> found;
    store::Status status;
};
CounterpartSearch findCounterpart(const store::DataDir& dir, const DeleteRequest& request);

}  // namespace ledger
