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

QString accountCode(int account) {
    return text::twoDigit(account);
}

}  // namespace store
