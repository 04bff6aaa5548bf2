/*
 * Prepares the book's files at program start. One step supplies the cash balance, writing zero
 * balance files when there is none yet; the other opens a month by giving accounts a month file
 * that begins with their carry-over line. Both stop at the first failed write and hand its status
 * back. The month step takes its opening amounts from the balance files, so those must be in place
 * first.
 */
#include "ledger/startup_files.h"

#include "ledger/change/book_change.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

store::Status writeZeroBalance(const store::DataDir& dir, const QString& account) {
    return saveTextFile(dir, store::balanceFilePath(dir, account),
                        store::balanceFileText(text::numberLine(0)), Replacing::whenDifferent)
        .status;
}

store::Status writeOpeningMonth(const store::DataDir& dir, const QString& account,
                                const text::MonthKey& month, double balance) {
    return saveTextFile(dir, store::monthFilePath(dir, account, month),
                        store::entryLine(store::carryOverEntry(month.month, balance)),
                        Replacing::never)
        .status;
}

}  // namespace

FirstRun openCashBalance(const store::DataDir& dir) {
    const QString cash = store::accountCode(0);
    if (const auto balance = store::readBalance(dir, cash)) return {*balance, {}};
    const QString path = store::balanceFilePath(dir, cash);
    // Anything but a file known to be absent ends here: one that exists, or whose state is
    // unknown, may hold a balance that a written 0 would destroy.
    if (dir.fs->exists(path) != store::Existence::absent)
        return {0, store::Status::failure(store::unreadableMessage(path))};
    FirstRun run;
    run.status = writeZeroBalance(dir, cash);
    if (!run.status) return run;
    const QStringList accounts = store::readAccountNames(dir).value_or(QStringList());
    for (int n = 1; n <= accounts.size(); ++n) {
        run.status = writeZeroBalance(dir, store::accountCode(n));
        if (!run.status) return run;
    }
    return run;
}

// Each month file is created only where none exists, so that a start that ended half-way
// is completed by the next one.
NewMonth startNewMonth(const store::DataDir& dir, const text::MonthKey& month) {
    const QString cash = store::accountCode(0);
    NewMonth result;
    const QString cashPath = store::monthFilePath(dir, cash, month);
    switch (dir.fs->exists(cashPath)) {
        case store::Existence::absent:
            // Set before the write, so it is true even when the write fails; the status tells the
            // two cases apart.
            result.started = true;
            result.cashBalance = store::readBalance(dir, cash).value_or(0);
            result.status = writeOpeningMonth(dir, cash, month, result.cashBalance);
            break;
        case store::Existence::unknown:
            result.status = store::Status::failure(store::unreadableMessage(cashPath));
            return result;
        case store::Existence::present:
            break;
    }
    // A failed cash write keeps this loop from running, and a failure inside ends it.
    for (int n = 1; result.status && n <= kHighestAccount; ++n) {
        const QString account = store::accountCode(n);
        const auto balance = store::readBalance(dir, account);
        // An account number without a readable balance is skipped, not reported as an error.
        if (!balance) continue;
        const QString path = store::monthFilePath(dir, account, month);
        const store::Existence existence = dir.fs->exists(path);
        if (existence == store::Existence::unknown)
            result.status = store::Status::failure(store::unreadableMessage(path));
        else if (existence == store::Existence::absent)
            result.status = writeOpeningMonth(dir, account, month, *balance);
    }
    return result;
}

// The cells follow the grid's columns as copyRow reads them: the third is the code, the fourth one
// of the two amounts.
QStringList newMonthRow(double cashBalance) {
    const QString balance = text::numberToText(cashBalance);
    return {QStringLiteral("新規ﾌｧｲﾙ作成中"), {}, QStringLiteral("1"), balance, balance};
}

}  // namespace ledger
