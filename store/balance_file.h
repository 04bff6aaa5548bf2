#pragma once

#include <optional>

#include "store/data_dir.h"
#include "store/status.h"

namespace store {

// Znn: one line holding the account's balance.
QString balanceFilePath(const DataDir& dir, const QString& account);
std::optional<double> readBalance(const DataDir& dir, const QString& account);
// What the file holds for a balance as a text: its one line.
QString balanceFileText(const QString& balance);
// The balance as a number printed on its own line (" 0 " CR LF); a file that holds it already
// is not written.
Status writeBalance(const DataDir& dir, const QString& account, double balance);
// The balance as a text box shows it, written as the line; a file that already holds that line
// is not written again.
Status writeBalanceText(const DataDir& dir, const QString& account, const QString& balance);

}  // namespace store
