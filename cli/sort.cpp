/*
 * Puts one account's month into date order in its file. The arguments are settled first, then the
 * book is held, and only then is the month's file looked for and sorted, so that nothing is held
 * for a mistyped argument.
 */
#include "ledger/sort.h"

#include "cli/account_argument.h"
#include "cli/arguments.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "store/account_file.h"
#include "store/month_file.h"

namespace cli {

namespace {

// Both are required, so unlike show there is no default account or month.
struct SortOptions {
    std::string account;
    std::string month;
};

// Succeeds only when the sort reports neither a printed message nor a bad status.
int sort(const Session& session, const SortOptions& options) {
    const store::DataDir& dir = session.book.dir;
    const AccountArgument account = accountArgument(dir, QString::fromStdString(options.account));
    if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);
    const QString monthText = QString::fromStdString(options.month);
    const auto month = monthArgument(monthText);
    if (!month) return fail(session, monthArgumentMessage(monthText), kUsage);

    // Taken before the file is looked for, so that the test and the sort both happen while the
    // book is held.
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const QString code = store::accountCode(account.number);
    // Any answer but present ends here, and sortMonth is not called.
    if (dir.fs->exists(store::monthFilePath(dir, code, *month)) != store::Existence::present)
        return fail(
            session,
            QStringLiteral("%1 %2 の明細はありません").arg(account.name, monthCaption(*month)),
            kFailed);
    const ledger::SortResult sorted = ledger::sortMonth(dir, code, *month);
    // A message the sort printed counts as a failure by itself, whatever the status says, and is
    // shown in preference to the status message.
    if (!sorted.printed.isEmpty()) return fail(session, sorted.printed, kFailed);
    if (!sorted.status) return fail(session, sorted.status.message, kFailed);
    printLine(session.out,
              QStringLiteral("日付順に並べました: %1 %2").arg(account.name, monthCaption(*month)));
    return kDone;
}

}  // namespace

void addSort(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<SortOptions>();
    CLI::App* sort = addCommand(app, "sort", "月の明細を日付順に並べます（日付ｿｰﾄ と同じ）");
    sort->add_option("ACCOUNT", options->account, "口座の番号または名前")->required();
    sort->add_option("YYMM", options->month, "年月")->required();
    // Qualified because the local variable sort hides the function; the captured pointer keeps the
    // parsed texts alive.
    commands.push_back({sort, [options](const Session& s) { return cli::sort(s, *options); }});
}

}  // namespace cli
