#pragma once

#include "store/data_dir.h"
#include "text/month.h"

namespace ledger {

// The data directory and the current month taken at start-up, up to which changes are
// carried forward.
struct Book {
    store::DataDir dir;
    text::MonthKey current;
};

// Highest account number that start-up and the searches try.
constexpr int kHighestAccount = 32;

}  // namespace ledger
