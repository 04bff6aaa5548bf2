/*
 * Lists the accounts with their balances, adds an account, and brings an account's balance to the
 * real one. addAccounts ties each command to its handler, and the options the parser fills reach
 * the handler through a shared pointer. The two handlers that change the book check their
 * arguments first, then take hold of the book, and leave the writing to the ledger's functions.
 */
#include "cli/account_argument.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/table.h"
#include "ledger/editors/account_editor.h"
#include "ledger/editors/balance_adjustment.h"
#include "ledger/editors/opening_balance.h"
#include "store/account_file.h"
#include "text/number.h"

namespace cli {

namespace {

struct AccountsOptions {
    std::string name;
    std::string balance;
};

// The account list reads a name both as a whole line and as a comma-separated field.
bool usableName(const QString& name) {
    // A comma would end the field and a line break the line. Space and quote are refused only at
    // the start: "A B" passes, " A" does not.
    return !name.isEmpty() && !name.contains(u',') && !name.contains(u'\r') &&
           !name.contains(u'\n') && !name.startsWith(u' ') && !name.startsWith(u'"');
}

int list(const Session& session) {
    const auto entries = store::readAccountBoxEntries(session.book.dir);
    if (!entries) return fail(session, QStringLiteral("口座名.datなし"), kFailed);
    std::vector<QStringList> rows{
        {QStringLiteral("番号"), QStringLiteral("口座名"), QStringLiteral("残高")}};
    // The position among the box entries is the account number, with cash at 0. A balance that
    // cannot be read shows as 読めません in its row, and the other accounts are still listed.
    for (int n = 0; n < entries->size() && n <= ledger::kHighestAccount; ++n) {
        const auto balance = ledger::presentBalance(session.book, n, session.today);
        rows.push_back({store::accountCode(n), entries->at(n),
                        balance ? text::plainNumber(*balance) : QStringLiteral("読めません")});
    }
    printColumns(session.out, rows, {false, true, false});
    return kDone;
}

int add(const Session& session, const AccountsOptions& options) {
    const store::DataDir& dir = session.book.dir;
    const QString name = QString::fromStdString(options.name);
    if (!usableName(name))
        return fail(session,
                    QStringLiteral("口座名「%1」は使えません（空の名前、「,」を含む名前、"
                                   "空白か「\"」で始まる名前）")
                        .arg(name),
                    kUsage);
    // A missing list counts as empty, which makes the new account number 1.
    const QStringList names = store::readAccountNames(dir).value_or(QStringList());
    // Cash has no line in the list, so its name is compared separately.
    if (names.contains(name) || name == store::cashName())
        return fail(session, QStringLiteral("口座「%1」は既にあります").arg(name), kFailed);
    const ledger::TypedBalance balance =
        ledger::readTypedBalance(QString::fromStdString(options.balance));
    if (!balance.value) return fail(session, balance.problem, kFailed);

    const QString text = ledger::openAccountEditor(dir) + name + QStringLiteral("\r\n");
    // Cash holds 0, so three names in the list make the new account 4.
    const int number = int(names.size()) + 1;
    // Tells which accounts a save of this text would add. Unless the new number is the last of
    // them, the command stops before it saves the list.
    const auto added = ledger::accountsNewBySave(dir, text);
    if (added.empty() || added.back().number != number)
        return fail(
            session,
            QStringLiteral("%1番の残高ファイルが既にあります").arg(store::accountCode(number)),
            kFailed);
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const ledger::EditorSave saved =
        ledger::saveAccountEditor(dir, text, session.today, {{number, *balance.value}});
    if (!saved.done) return fail(session, saved.message, kFailed);
    printLine(session.out,
              QStringLiteral("口座「%1」（%2番）を追加しました（残高 %3）")
                  .arg(name, store::accountCode(number), text::plainNumber(*balance.value)));
    return kDone;
}

struct AdjustOptions {
    std::string account;
    std::string balance;
};

// BALANCE is the amount really there, not the difference: with 10000 booked and 9500 counted, 9500
// is typed, and adjustBalance settles the rest.
int adjust(const Session& session, const AdjustOptions& options) {
    const AccountArgument account =
        accountArgument(session.book.dir, QString::fromStdString(options.account));
    if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);
    const ledger::TypedBalance real =
        ledger::readTypedBalance(QString::fromStdString(options.balance));
    if (!real.value) return fail(session, real.problem, kFailed);
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const ledger::Adjustment done =
        ledger::adjustBalance(session.book, session.date, account.number, *real.value);
    if (!done.status) return fail(session, done.status.message, kFailed);
    printLine(session.out,
              account.name + QStringLiteral(": ") + ledger::adjustmentMessage(done, *real.value));
    return kDone;
}

}  // namespace

void addAccounts(CLI::App& app, Commands& commands) {
    // The parser writes into these strings after this function has returned, so the handler's copy
    // of the pointer keeps them alive until it runs.
    auto options = std::make_shared<AccountsOptions>();
    CLI::App* accounts = addCommand(app, "accounts", "口座の番号、名前と残高を表示します");
    // No subcommand is also valid, since plain `accounts` prints the list.
    accounts->require_subcommand(0, 1);
    CLI::App* added =
        addCommand(*accounts, "add", "口座を一覧の最後に加えます（口座名変更 と同じファイル）");
    added->add_option("NAME", options->name, "口座名")->required();
    added->add_option("--balance", options->balance, "今の残高（既定: 0、式も可）");
    // The first command given runs: the one named inside before the list around it.
    commands.push_back({added, [options](const Session& s) { return add(s, *options); }});
    // `accounts add NAME` makes both commands count as given; with the list pushed first, it would
    // print the list and add nothing.
    commands.push_back({accounts, list});

    auto adjustOptions = std::make_shared<AdjustOptions>();
    CLI::App* adjusted = addCommand(app, "adjust",
                                    "口座の残高を実際の残高に合わせます（差額を今日の「残高調整」"
                                    "として記入、残高の調整 と同じ）");
    adjusted->add_option("ACCOUNT", adjustOptions->account, "口座の番号または名前")->required();
    adjusted->add_option("BALANCE", adjustOptions->balance, "実際の残高（式も可）")->required();
    commands.push_back(
        {adjusted, [adjustOptions](const Session& s) { return adjust(s, *adjustOptions); }});
}

}  // namespace cli
