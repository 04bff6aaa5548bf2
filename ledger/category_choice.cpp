/*
 * Turns a position in the category box into the state of the entry form, reading the category list
 * on each call.
 */
#include "ledger/category_choice.h"

#include "store/category_code.h"
#include "store/category_file.h"

namespace ledger {

CategoryChoice chooseCategory(const store::DataDir& dir, int position, const QString& name) {
    CategoryChoice choice;
    // Position 0 gives code "1".
    const int code = position + 1;
    choice.code = QString::number(code);
    if (const auto lines = store::readCategoryLines(dir))
        choice.items = store::categoryItemsOf(*lines, name);
    if (code == store::category::kTransferOut) {
        // The whole struct is assigned, so code and items are passed again to keep them.
        choice = {choice.code, choice.items, true, QStringLiteral("移動先口座名"),
                  QStringLiteral("→")};
    } else if (code == store::category::kTransferIn) {
        choice = {choice.code, choice.items, true, QStringLiteral("移動元口座名"),
                  QStringLiteral("←")};
    }
    return choice;
}

}  // namespace ledger
