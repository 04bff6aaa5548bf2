#pragma once

#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

// The files of accounts 1..count that have no balance file yet: the month file of `month`
// holding only its carry-over line of 0 (when it does not exist), then the balance file
// holding 0. Existing files are never replaced; an existing balance file that cannot be read
// leaves its account alone and is reported once the other accounts are done.
store::Status createNewAccountFiles(const store::DataDir& dir, int count,
                                    const text::MonthKey& month);

}  // namespace ledger
