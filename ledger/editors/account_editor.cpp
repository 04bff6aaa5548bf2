/*
 * Edits the account list, in which an account's number is its line, while balances and month files
 * are found by that number. Taking out a line therefore shifts the accounts below it onto other
 * accounts' files. accountsMovedBySave and movedAccountsQuestion find and word that shift but
 * write nothing, and saveAccountEditor does not call them, so the question has to be put before
 * saving. The save gathers the list and the files of new accounts in one BookChange and applies
 * them together.
 */
#include "ledger/editors/account_editor.h"

#include "ledger/carry_over_like.h"
#include "ledger/change/book_change.h"
#include "ledger/editors/new_account_files.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/line_count.h"
#include "text/number.h"

namespace ledger {

QString openAccountEditor(const store::DataDir& dir) {
    return store::joinLines(store::readAccountNames(dir).value_or(QStringList()));
}

QString accountListRefusal(const QString& text) {
    const int count = text::countLines(text);
    if (count > kMostAccounts)
        return QStringLiteral("口座数は") + text::numberToText(kMostAccounts) +
               QStringLiteral("以下にしてください");
    const QStringList names = store::splitLines(text);
    for (int n = 1; n <= count; ++n) {
        // A line that is counted but has no entry in names is treated as empty, and so refused,
        // instead of being read past the end.
        const QString name = n <= names.size() ? names[n - 1] : QString();
        if (name.trimmed().isEmpty())
            return QStringLiteral("%1行目が空です。口座名を書くか、その行を消してください").arg(n);
        if (isCarryOverLike(name))
            return QStringLiteral("%1行目: ").arg(n) + carryOverLikeMessage(name);
    }
    return {};
}

std::vector<MovedAccount> accountsMovedBySave(const store::DataDir& dir, const QString& text) {
    const QStringList old = store::readAccountNames(dir).value_or(QStringList());
    const QStringList saved = store::splitLines(text);
    const int count = text::countLines(text);
    if (count >= old.size() || !accountListRefusal(text).isEmpty()) return {};
    std::vector<MovedAccount> moved;
    // With A, B, C in the file and A, C in the text, A stays, B gets to = 0 because indexOf gives
    // -1, and C goes from 3 to 2.
    for (int n = 1; n <= old.size(); ++n) {
        const QString& name = old[n - 1];
        if (n <= saved.size() && saved[n - 1] == name) continue;
        // The balance is read by the old number, since that is where the account's files stay. For
        // a name listed twice, indexOf gives its first line.
        moved.push_back({name, n, static_cast<int>(saved.indexOf(name)) + 1,
                         store::readBalance(dir, store::accountCode(n))});
    }
    return moved;
}

QString movedAccountsQuestion(const std::vector<MovedAccount>& moved) {
    QString question = QStringLiteral(
        "口座の行が減ります。残高と記録は行の番号に付いたままなので、"
        "次の口座の残高と記録は別の口座のものになります。\n");
    for (const MovedAccount& account : moved) {
        // The file on disk may hold blank lines even though a save refuses them.
        const QString name = account.name.isEmpty() ? QStringLiteral("（空の行）") : account.name;
        const QString balance = account.balance
                                    ? QStringLiteral("残高 ") + text::plainNumber(*account.balance)
                                    : QStringLiteral("残高不明");
        const QString where = account.to == 0
                                  ? QStringLiteral("一覧からなくなります")
                                  : store::accountCode(account.to) + QStringLiteral("番になります");
        question += QStringLiteral("\n・%1（%2番、%3）：%4")
                        .arg(name, store::accountCode(account.from), balance, where);
    }
    return question + QStringLiteral("\n\n保存しますか？");
}

EditorSave saveAccountEditor(const store::DataDir& dir, const QString& text,
                             const text::MonthKey& month,
                             const std::map<int, double>& openingBalances) {
    if (const QString refused = accountListRefusal(text); !refused.isEmpty())
        return EditorSave::refused(refused);
    const int count = text::countLines(text);
    const auto bytes = text::encodeCp932(text);
    // A character that CP932 cannot hold stops the save before anything is written, and the
    // message names the first one.
    if (!bytes) return EditorSave::refused(text::unencodableMessage(text::firstUnencodable(text)));
    BookChange change;
    // The new content replaces the old whatever it was. The lambda holds bytes by reference, so
    // the change has to be applied before this function returns.
    change.files.push_back({store::accountFilePath(dir), [&](const auto&) { return bytes; }});
    const NewAccountFiles added = addNewAccountFiles(dir, count, month, change, openingBalances);
    if (!added.ended) return EditorSave::refused(added.ended.message);
    AppliedChange applied = applyChange({dir, month}, change);
    // Both are statuses: the change went through, but a file met while preparing the new accounts
    // could not be read. The message is then returned together with what was written. If applying
    // failed, that failure is reported instead.
    if (applied.status && !added.unreadable)
        return {false, added.unreadable.message, std::move(applied.written)};
    return EditorSave::of(std::move(applied));
}

}  // namespace ledger
