/*
 * Shows each account's balance with the total and, on request, adds that total to the history
 * file. Showing takes no lock; only the registering part calls holdBook.
 */
#include "ledger/reports/balances.h"

#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"

namespace cli {

namespace {

struct BalancesOptions {
    bool registerTotal = false;
    Format format = Format::table;
};

int balances(const Session& session, const BalancesOptions& options) {
    const ledger::Balances balances = ledger::accountBalances(session.book.dir);
    if (!balances.accountListFound) return fail(session, QStringLiteral("口座名.datなし"), kFailed);
    Listing listing{{{QStringLiteral("口座名"), QStringLiteral("account")},
                     {QStringLiteral("残高"), QStringLiteral("balance"), true}},
                    balances.rows,
                    {},
                    {}};
    // The total joins the rows before printing, so it is the last row in whichever format is
    // chosen.
    listing.rows.push_back(ledger::totalRow(balances.total));
    printListing(session.out, listing, options.format);
    // The listing is already out by now, so a registration that fails below still leaves the
    // balances printed, and the exit status tells of the failure.
    if (!options.registerTotal) return kDone;

    // Only a total above 0 joins the history.
    if (balances.total <= 0)
        return fail(session, QStringLiteral("合計が0以下なので、全合計.datに登録しませんでした"),
                    kFailed);
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    // The history takes session.date, the full day; session.today holds only year and month.
    const store::Status registered =
        ledger::registerGrandTotal(session.book.dir, balances.total, session.date).status;
    if (!registered) return fail(session, registered.message, kFailed);
    printLine(session.out, QStringLiteral("合計を全合計.datに登録しました"));
    return kDone;
}

}  // namespace

void addBalances(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<BalancesOptions>();
    CLI::App* balances =
        addCommand(app, "balances", "各口座の残高と合計を表示します（残高表示、合計登録 と同じ）");
    balances->add_flag("--register", options->registerTotal,
                       "合計を今日の日付で全合計.datに登録します（合計登録）");
    addFormatOption(balances, options->format);
    commands.push_back(
        {balances, [options](const Session& s) { return cli::balances(s, *options); }});
}

}  // namespace cli
