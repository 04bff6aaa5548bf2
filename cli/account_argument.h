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

// Both account boxes list "現金" and then the lines of the account list.
AccountArgument accountArgument(const store::DataDir& dir, const QString& text);

}  // namespace cli
