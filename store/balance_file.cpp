#include "store/balance_file.h"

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

QString firstField(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'"')) {
        const qsizetype close = trimmed.indexOf(u'"', 1);
        return close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    }
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end] != u',' && trimmed[end] != u'\r' &&
           trimmed[end] != u'\n')
        ++end;
    return trimmed.left(end).trimmed();
}

}  // namespace store
