#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/reports/category_report.h"

namespace cli {

namespace {

struct CategoryOptions {
    std::string month;
};

int category(const Session& session, const CategoryOptions& options) {
    const QString monthText = QString::fromStdString(options.month);
    const auto month =
        monthText.isEmpty() ? std::optional(session.today) : monthArgument(monthText);
    if (!month) return fail(session, monthArgumentMessage(monthText), kUsage);
    // The graph scale only sizes the bars, which a terminal does not draw.
    const ledger::CategoryReport report =
        ledger::categoryReport(session.book.dir, *month, QStringLiteral("100"));
    if (!report.failure.isEmpty()) return fail(session, report.explanation, kFailed);
    for (const QString& line : report.lines) printLine(session.out, line);
    if (!report.uncounted.isEmpty()) printLine(session.out, report.uncounted.join(u' '));
    return kDone;
}

}  // namespace

void addCategory(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<CategoryOptions>();
    CLI::App* category = addCommand(
        app, "category", "月の項目別の予算と支出、その合計を表示します（項目別 と同じ）");
    category->add_option("YYMM", options->month, "年月（既定: 今月）");
    commands.push_back(
        {category, [options](const Session& s) { return cli::category(s, *options); }});
}

}  // namespace cli
