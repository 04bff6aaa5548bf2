/*
 * Prints one month's budget and spending by category. The handler settles the month, has
 * categoryReport work out the rows, and turns them into a Listing for printListing. It does not
 * call holdBook, so it takes no lock.
 */
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "ledger/reports/category_report.h"
#include "text/number.h"

namespace cli {

namespace {

struct CategoryOptions {
    // Kept as text so that an omitted month, left empty, can be told from an unreadable one.
    std::string month;
    Format format = Format::table;
};

Listing categoryListing(const std::vector<ledger::CategoryRow>& rows) {
    Listing listing{{{QStringLiteral("項目"), QStringLiteral("category")},
                     {QStringLiteral("予算"), QStringLiteral("budget"), true},
                     {QStringLiteral("支出"), QStringLiteral("spending"), true}},
                    {},
                    {},
                    {}};
    for (const ledger::CategoryRow& row : rows)
        listing.rows.push_back(
            {row.name, text::plainNumber(row.budget), text::plainNumber(row.spending)});
    return listing;
}

int category(const Session& session, const CategoryOptions& options) {
    const QString monthText = QString::fromStdString(options.month);
    // Empty text means the current month, taken from the session without parsing; std::optional
    // wraps it so that both branches have one type.
    const auto month =
        monthText.isEmpty() ? std::optional(session.today) : monthArgument(monthText);
    if (!month) return fail(session, monthArgumentMessage(monthText), kUsage);
    // The graph scale only sizes the bars, which a terminal does not draw.
    const ledger::CategoryReport report =
        ledger::categoryReport(session.book.dir, *month, QStringLiteral("100"));
    // failure decides whether the report stands, but explanation is the text the user sees.
    if (!report.failure.isEmpty()) return fail(session, report.explanation, kFailed);
    Listing listing = categoryListing(report.rows);
    // The uncounted texts share one line, joined by spaces, and no line is added when there are
    // none.
    if (!report.uncounted.isEmpty()) listing.after.append(report.uncounted.join(u' '));
    printListing(session.out, listing, options.format);
    return kDone;
}

}  // namespace

void addCategory(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<CategoryOptions>();
    CLI::App* category = addCommand(
        app, "category", "月の項目別の予算と支出、その合計を表示します（項目別 と同じ）");
    category->add_option("YYMM", options->month, "年月（既定: 今月）");
    addFormatOption(category, options->format);
    commands.push_back(
        {category, [options](const Session& s) { return cli::category(s, *options); }});
}

}  // namespace cli
