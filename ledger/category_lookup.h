#pragma once

#include <QStringList>

namespace ledger {

// The code of a category named by its code (1 to 16) or by its name in the category list
// (the first line of that name); 0 when it is neither.
int categoryCode(const QString& codeOrName, const QStringList& categoryNames);

}  // namespace ledger
