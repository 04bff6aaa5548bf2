#include "store/balance_file.h"

#include "store/fields.h"
#include "store/text_file.h"
#include "text/number.h"

namespace store {

QString balanceFilePath(const DataDir& dir, const QString& account) {
    return dir.path(u'Z' + account);
}

std::optional<double> readBalance(const DataDir& dir, const QString& account) {
    const auto content = readText(*dir.fs, balanceFilePath(dir, account));
    if (!content) return std::nullopt;
    return text::valueOf(firstField(*content));
}

Status writeBalance(const DataDir& dir, const QString& account, double balance) {
    return writeText(*dir.fs, balanceFilePath(dir, account),
                     text::numberLine(balance) + QStringLiteral("\r\n"));
}

Status writeBalanceText(const DataDir& dir, const QString& account, const QString& balance) {
    return writeText(*dir.fs, balanceFilePath(dir, account), balance + QStringLiteral("\r\n"));
}

}  // namespace store
