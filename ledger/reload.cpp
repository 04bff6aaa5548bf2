/*
 * Supplies the balance text for a chosen account and keeps its balance file in step. reloadLedger
 * takes the balance from the month's closing, selectAccountBalance from the balance file. Both
 * return a text to show even when the status is a failure.
 */
#include "ledger/reload.h"

#include "ledger/change/book_change.h"
#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

Reload reloadLedger(const store::DataDir& dir, const QString& account, const text::MonthKey& shown,
                    const QString& shownBalance, const text::MonthKey& today) {
    // The balance already shown stays for a month that has no file.
    Reload result{loadLedger(dir, account, shown), shownBalance, {}};
    if (!result.view.readable) {
        result.status = store::Status::failure(
            store::unreadableMessage(store::monthFilePath(dir, account, shown)));
        return result;
    }
    if (result.view.exists) result.balanceText = text::plainNumber(result.view.closing);
    // The closing of another month must not reach the file, which holds the current balance.
    if (shown == today)
        result.status =
            saveTextFile(dir, store::balanceFilePath(dir, account),
                         store::balanceFileText(result.balanceText), Replacing::whenDifferent)
                .status;
    return result;
}

AccountBalance selectAccountBalance(const store::DataDir& dir, const QString& account) {
    if (const auto balance = store::readBalance(dir, account)) {
        return {text::plainNumber(*balance), {}};
    }
    // Zeroing a file that exists but cannot be read would lose the balance it holds.
    const QString path = store::balanceFilePath(dir, account);
    // Compared with absent, so any other answer leaves the file alone.
    if (dir.fs->exists(path) != store::Existence::absent)
        return {QStringLiteral("0"), store::Status::failure(store::unreadableMessage(path))};
    // The text is 0 even when this write fails; the status tells.
    return {QStringLiteral("0"),
            saveTextFile(dir, path, store::balanceFileText(text::numberLine(0)),
                         Replacing::whenDifferent)
                .status};
}

}  // namespace ledger
