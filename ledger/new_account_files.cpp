#include "ledger/new_account_files.h"

#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"

namespace ledger {

namespace {

// The month file first: a failed balance write then leaves the account to be completed by the
// next save, which finds the balance file still missing.
store::Status createAccount(const store::DataDir& dir, const QString& account,
                            const text::MonthKey& month) {
    const QString monthPath = store::monthFilePath(dir, account, month);
    if (!dir.fs->exists(monthPath)) {
        const store::Status opened = store::replaceText(
            *dir.fs, monthPath, store::entryLine(store::carryOverEntry(month.month, 0)));
        if (!opened) return opened;
    }
    return store::writeBalance(dir, account, 0);
}

}  // namespace

store::Status createNewAccountFiles(const store::DataDir& dir, int count,
                                    const text::MonthKey& month) {
    store::Status unreadable;
    for (int n = 1; n <= count; ++n) {
        const QString account = store::accountCode(n);
        const QString balancePath = store::balanceFilePath(dir, account);
        if (dir.fs->exists(balancePath)) {
            if (!store::readBalance(dir, account) && unreadable)
                unreadable = store::Status::failure(store::unreadableMessage(balancePath));
            continue;
        }
        const store::Status created = createAccount(dir, account, month);
        if (!created) return created;
    }
    return unreadable;
}

}  // namespace ledger
