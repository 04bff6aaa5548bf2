#pragma once

#include <QString>

#include "store/data_dir.h"

namespace cli {

// An account given by its number or its name: its number and the name its box shows.
struct AccountArgument {
    int number = -1;
    QString name;
    QString problem;  // why there is none
};

// The account box lists "現金" and then the lines of the account list; the other-account box
// of a transfer lists "現金" and then the fields of that file.
enum class AccountBox { Account, OtherAccount };

AccountArgument accountArgument(const store::DataDir& dir, const QString& text, AccountBox box);

}  // namespace cli
