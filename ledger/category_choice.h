#pragma once

#include <QStringList>
#include <optional>

#include "store/data_dir.h"

namespace ledger {

// The entry form after a category is chosen from the category box.
struct CategoryChoice {
    QString code;                      // the position plus 1
    std::optional<QStringList> items;  // nothing when "menuna.dat" has no line for it
    bool transfer = false;             // a transfer asks for the other account
    QString otherCaption;              // "移動先口座名" or "移動元口座名"
    QString arrow;                     // "→" or "←"
};
CategoryChoice chooseCategory(const store::DataDir& dir, int position, const QString& name);

}  // namespace ledger
