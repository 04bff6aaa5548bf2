#pragma once

#include <QStringList>
#include <optional>

namespace ledger {

// The code of a category named by its code (1 to 16) or by its name in the category list
// (the first line of that name); 0 when it is neither.
int categoryCode(const QString& codeOrName, const QStringList& categoryNames);

// The code typed into the code box: full-width digits folded, a whole number 1 to 16; 0 for
// any other text.
int typedCode(const QString& text);
// The refusal of a typed code that is not 1 to 16, naming it.
QString codeRefusedMessage(const QString& typed);

// The same from the category list as read (nothing when it could not be read), with the
// reason when there is no code.
struct CategoryLookup {
    int code = 0;
    QString problem;
};
CategoryLookup lookUpCategory(const QString& codeOrName,
                              const std::optional<QStringList>& categoryNames);

}  // namespace ledger
