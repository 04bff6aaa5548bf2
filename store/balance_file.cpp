/*
 * Reads and writes the one-line balance file of an account. Both ways of writing end in
 * writeBalanceText(), which compares encoded bytes and leaves an equal file untouched.
 */
#include "store/balance_file.h"

#include "store/fields.h"
#include "store/text_file.h"
#include "text/cp932.h"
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

QString balanceFileText(const QString& balance) {
    return balance + QStringLiteral("\r\n");
}

Status writeBalance(const DataDir& dir, const QString& account, double balance) {
    return writeBalanceText(dir, account, text::numberLine(balance));
}

Status writeBalanceText(const DataDir& dir, const QString& account, const QString& balance) {
    const QString path = balanceFilePath(dir, account);
    const QString content = balanceFileText(balance);
    const std::optional<QByteArray> bytes = text::encodeCp932(content);
    const std::optional<QByteArray> old = dir.fs->read(path);
    // `bytes` is empty when the text cannot be encoded, and `old` when the file cannot be read.
    // Two empty optionals compare equal, so without the first test that case would pass for
    // success with nothing written.
    if (bytes && old == bytes) return Status::success();
    // A file just read is there: no look before its replace (one stat fewer a carry-forward).
    if (old) return replaceText(*dir.fs, path, content);
    return writeText(*dir.fs, path, content);
}

}  // namespace store
