/*
 * Finds the accounts that a save of the account list would add, words the question for their
 * balance and reads the answer.
 */
#include "ledger/editors/opening_balance.h"

#include "ledger/editors/account_editor.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/text_file.h"
#include "text/line_count.h"

namespace ledger {

std::vector<NewAccount> accountsNewBySave(const store::DataDir& dir, const QString& text) {
    const QStringList names = store::splitLines(text);
    if (!accountListRefusal(text).isEmpty()) return {};
    const int count = text::countLines(text);
    std::vector<NewAccount> added;
    for (int n = 1; n <= count; ++n) {
        const QString path = store::balanceFilePath(dir, store::accountCode(n));
        // A path whose existence is unknown is not counted as new.
        if (dir.fs->exists(path) == store::Existence::absent)
            added.push_back({n, n <= names.size() ? names[n - 1] : QString()});
    }
    return added;
}

QString openingBalancePrompt(const NewAccount& account) {
    // Both values go into one `arg` call, so a `%2` inside an account name is not replaced in
    // turn.
    return QStringLiteral("口座「%1」（%2番）の今の残高を入力してください")
        .arg(account.name, store::accountCode(account.number));
}

TypedBalance readTypedBalance(const QString& typed) {
    if (typed.trimmed().isEmpty()) return {0, {}};
    const PriceReading reading = readPrice(typed);
    // `value` stays unset on each refusal, which tells it from a typed 0.
    if (const QString unread = unreadMessage(reading); !unread.isEmpty()) return {{}, unread};
    if (readsAsZeroByMistake(reading)) return {{}, zeroPriceMessage(typed)};
    return {reading.value, {}};
}

}  // namespace ledger
