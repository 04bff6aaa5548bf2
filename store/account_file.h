#pragma once

#include <QStringList>
#include <optional>

#include "store/data_dir.h"

namespace store {

// "口座名.dat": line n names account n, whatever the line holds (an empty line too).
QString accountFilePath(const DataDir& dir);
std::optional<QStringList> readAccountNames(const DataDir& dir);

// The entries of both account boxes: "現金", then every line of the account list, so that
// position p is account p in either box.
std::optional<QStringList> readAccountBoxEntries(const DataDir& dir);

// The name of the cash account, account 0.
inline QString cashName() {
    return QStringLiteral("現金");
}

// The name of account n: cash for 0, else line n of the account list; nothing for a number
// the list has no line for.
std::optional<QString> accountName(const QStringList& names, int account);

// An account number as file names write it ("00").
QString accountCode(int account);

}  // namespace store
