/*
 * Queues the first files of accounts that have no balance file yet. It walks the account numbers,
 * looks for each balance file and adds two create-only edits to the caller's change; the writing
 * itself happens when that change is applied.
 */
#include "ledger/editors/new_account_files.h"

#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

// The bytes of a file that is made only where it does not exist yet.
BookChange::Edit createdWith(const QString& content) {
    const QByteArray bytes = text::encodeCp932(content).value_or(QByteArray());
    return [bytes](const std::optional<QByteArray>& old) {
        return old ? std::nullopt : std::optional(bytes);
    };
}

}  // namespace

NewAccountFiles addNewAccountFiles(const store::DataDir& dir, int count,
                                   const text::MonthKey& month, BookChange& change,
                                   const std::map<int, double>& openingBalances) {
    NewAccountFiles result;
    for (int n = 1; n <= count; ++n) {
        const QString account = store::accountCode(n);
        const QString balancePath = store::balanceFilePath(dir, account);
        const store::Existence existence = dir.fs->exists(balancePath);
        // Edits of lower-numbered accounts may already be in the change here, so the caller must
        // look at `ended` before applying it.
        if (existence == store::Existence::unknown) {
            result.ended = store::Status::failure(store::unreadableMessage(balancePath));
            return result;
        }
        if (existence == store::Existence::absent) {
            // The map is keyed by account number, counted from 1.
            const auto given = openingBalances.find(n);
            const double balance = given == openingBalances.end() ? 0 : given->second;
            change.files.push_back(
                {store::monthFilePath(dir, account, month),
                 createdWith(store::entryLine(store::carryOverEntry(month.month, balance)))});
            change.files.push_back(
                {balancePath, createdWith(text::numberLine(balance) + QStringLiteral("\r\n"))});
        } else if (result.unreadable && !store::readBalance(dir, account)) {
            // Reached only while `unreadable` is still a success, so the first such account is the
            // one reported and later ones are not read.
            result.unreadable = store::Status::failure(store::unreadableMessage(balancePath));
        }
    }
    return result;
}

}  // namespace ledger
