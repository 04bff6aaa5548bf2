#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/reports/balance_history.h"

namespace cli {

namespace {

struct HistoryOptions {
    std::string first;
    std::string last;
};

int history(const Session& session, const HistoryOptions& options) {
    const QString firstText = QString::fromStdString(options.first);
    const QString lastText = QString::fromStdString(options.last);
    const auto first = monthArgument(firstText);
    if (!first) return fail(session, monthArgumentMessage(firstText), kUsage);
    const auto last = monthArgument(lastText);
    if (!last) return fail(session, monthArgumentMessage(lastText), kUsage);
    const ledger::BalanceHistory history = ledger::balanceHistory(session.book.dir, *first, *last);
    if (!history.status) return fail(session, history.status.message, kFailed);
    for (const QString& line : ledger::historyLines(history)) printLine(session.out, line);
    return kDone;
}

}  // namespace

void addHistory(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<HistoryOptions>();
    CLI::App* history = addCommand(
        app, "history", "月ごとの各口座の月末残高と合計を、記入された明細から計算して表示します");
    history->add_option("FROM", options->first, "最初の年月（YYMM）")->required();
    history->add_option("TO", options->last, "最後の年月（YYMM）")->required();
    commands.push_back(
        {history, [options](const Session& s) { return cli::history(s, *options); }});
}

}  // namespace cli
