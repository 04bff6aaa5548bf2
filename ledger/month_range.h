#pragma once

#include "store/status.h"
#include "text/month.h"

namespace ledger {

// Every command that names a month file checks its month here first. The year must be
// exactly two ASCII digits and the month "01" to "12": any other text (one digit, full-width
// digits, a blank, a sign, "1e31") names files outside the book, and the carry-forward would
// then walk through and rewrite every real month up to today.
store::Status checkMonth(const text::MonthKey& month);

}  // namespace ledger
