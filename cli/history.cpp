/*
 * Registers history and prints the month-end balances of the accounts over a range of months. The
 * callback runs history, which reads both months, lets ledger::balanceHistory compute the figures
 * and prints them through historyListing and printListing. The ledger's tab-separated lines are
 * split back into cells so that one listing serves all the formats.
 */
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "ledger/reports/balance_history.h"

namespace cli {

namespace {

struct HistoryOptions {
    std::string first;
    std::string last;
    Format format = Format::tsv;
};

// The history's lines as a listing: the heading names the columns, every cell but the month
// is an amount.
Listing historyListing(const ledger::BalanceHistory& history) {
    const QStringList lines = ledger::historyLines(history);
    Listing listing;
    // value(0) gives an empty string when there are no lines, where an index would be out of
    // range.
    const QStringList heading = lines.value(0).split(u'\t');
    // The heading's cell serves as the caption and as the JSON key alike.
    for (int i = 0; i < heading.size(); ++i)
        listing.columns.push_back({heading[i], heading[i], i > 0});
    for (int i = 1; i < lines.size(); ++i) listing.rows.push_back(lines[i].split(u'\t'));
    return listing;
}

int history(const Session& session, const HistoryOptions& options) {
    const MonthPairArgument months = monthPairArgument(options.first, options.last);
    if (!months.problem.isEmpty()) return fail(session, months.problem, kUsage);
    const ledger::BalanceHistory history =
        ledger::balanceHistory(session.book.dir, months.first, months.last);
    if (!history.status) return fail(session, history.status.message, kFailed);
    printListing(session.out, historyListing(history), options.format);
    return kDone;
}

}  // namespace

void addHistory(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<HistoryOptions>();
    CLI::App* history = addCommand(
        app, "history", "月ごとの各口座の月末残高と合計を、記入された明細から計算して表示します");
    history->add_option("FROM", options->first, "最初の年月（YYMM）")->required();
    history->add_option("TO", options->last, "最後の年月（YYMM）")->required();
    addFormatOption(history, options->format, "表示の形式（既定: tsv）");
    // Qualified, because the local history pointer hides the function of that name.
    commands.push_back(
        {history, [options](const Session& s) { return cli::history(s, *options); }});
}

}  // namespace cli
