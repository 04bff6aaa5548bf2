#pragma once

#include "text/month.h"

namespace ledger {

// Carry-forward steps months from 01 to 12; a month outside them has no place in the chain.
bool monthInRange(const text::MonthKey& month);
QString monthRangeMessage();

}  // namespace ledger
