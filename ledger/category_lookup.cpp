/*
 * Resolves a number or a category name to a code, with 0 for no match; typed codes and named
 * lookups share categoryCode, and the reason is worked out only after it returns 0.
 */
#include "ledger/category_lookup.h"

#include "store/category_code.h"
#include "text/width_fold.h"

namespace ledger {

int categoryCode(const QString& codeOrName, const QStringList& categoryNames) {
    bool isNumber = false;
    const int code = codeOrName.toInt(&isNumber);
    // A text that parses as a number is never tried as a name, so "17" gives 0 even if a category
    // has that name.
    if (isNumber) return code >= 1 && code <= store::category::kCount ? code : 0;
    const qsizetype position = categoryNames.indexOf(codeOrName);
    return position >= 0 && position < store::category::kCount ? int(position) + 1 : 0;
}

int typedCode(const QString& text) {
    return categoryCode(text::foldWidth(text), {});
}

QString codeRefusedMessage(const QString& typed) {
    return QStringLiteral("項目の番号「%1」は1から16ではありません").arg(typed);
}

CategoryLookup lookUpCategory(const QString& codeOrName,
                              const std::optional<QStringList>& categoryNames) {
    if (codeOrName.isEmpty()) return {0, QStringLiteral("項目がありません")};
    // A missing list becomes an empty one, so numbers still resolve without it.
    const int code = categoryCode(codeOrName, categoryNames.value_or(QStringList()));
    if (code != 0) return {code, {}};
    bool isNumber = false;
    codeOrName.toInt(&isNumber);
    // A name needs the list; a number needs none.
    if (!categoryNames && !isNumber) return {0, QStringLiteral("menuna.datがありません")};
    return {0, QStringLiteral("項目「%1」がありません（1から16の番号か名前）").arg(codeOrName)};
}

}  // namespace ledger
