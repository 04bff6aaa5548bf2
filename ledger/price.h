#pragma once

#include <QString>

namespace ledger {

// The value of a price expression: a sum of terms, each a product of values of texts
// ("100*3+200" is 500). Every term counts, however many there are.
double priceValue(const QString& expression);

}  // namespace ledger
