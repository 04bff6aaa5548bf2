#pragma once

#include <QStringList>
#include <optional>

namespace ledger {

// The code of a category named by its code (1 to 16) or by its name in the category list
// (the first line of that name); 0 when it is neither.
int categoryCode(const QString& codeOrName, const QStringList& categoryNames);

// The same from the category list as read (nothing when it could not be read), with the
// reason when there is no code.
struct CategoryLookup {
    int code = 0;
    QString problem;
};
CategoryLookup lookUpCategory(const QString& codeOrName,
                              const std::optional<QStringList>& categoryNames);

}  // namespace ledger
