#include "ledger/category_lookup.h"

#include "store/category_code.h"

namespace ledger {

int categoryCode(const QString& codeOrName, const QStringList& categoryNames) {
    bool isNumber = false;
    const int code = codeOrName.toInt(&isNumber);
    if (isNumber) return code >= 1 && code <= store::category::kCount ? code : 0;
    const qsizetype position = categoryNames.indexOf(codeOrName);
    return position >= 0 && position < store::category::kCount ? int(position) + 1 : 0;
}

}  // namespace ledger
