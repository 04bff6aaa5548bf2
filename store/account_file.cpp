/*
 * Reads the list of account names and translates account numbers, with cash as number 0 ahead of
 * the lines of the file.
 */
#include "store/account_file.h"

#include "store/text_file.h"
#include "text/number.h"

namespace store {

QString accountFilePath(const DataDir& dir) {
    return dir.path(QStringLiteral("口座名.dat"));
}

std::optional<QStringList> readAccountNames(const DataDir& dir) {
    return readLines(*dir.fs, accountFilePath(dir));
}

std::optional<QStringList> readAccountBoxEntries(const DataDir& dir) {
    auto names = readAccountNames(dir);
    if (names) names->prepend(cashName());
    return names;
}

std::optional<QString> accountName(const QStringList& names, int account) {
    if (account == 0) return cashName();
    // With three names, account 3 is names[2] and account 4 has no name.
    if (account < 0 || account > names.size()) return std::nullopt;
    return names[account - 1];
}

QString accountCode(int account) {
    return text::twoDigit(account);
}

}  // namespace store
