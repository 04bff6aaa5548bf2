/*
 * Sums up a range of months by category and sends the result to one of three places. By default
 * the report's own text is printed, with --out it goes to a file, and with a data format the
 * monthly sums are printed as a table of data instead. The report is built once, before the
 * choice, so refusals and warnings are the same for all three.
 */
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "ledger/reports/range_report.h"
#include "store/category_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace cli {

namespace {

// An empty out means print; the months stay text until monthPairArgument reads them.
struct ReportOptions {
    std::string first;
    std::string last;
    bool summary = false;
    std::string out;
    Format format = Format::table;
};

// The totals as data: a row per category and the spending, a column per month.
Listing sumsListing(const ledger::RangeReport& report) {
    Listing listing;
    // Each column has a caption to show and a key; this first one holds the row's name.
    listing.columns.push_back({QStringLiteral("項目"), QStringLiteral("category")});
    for (const ledger::MonthSums& sums : report.sums) {
        // Year and month in the form "2026-11", which serves as both the caption and the key of
        // the column.
        const QString month =
            QString::number(text::calendarYear(sums.month.year)) + u'-' + sums.month.month;
        listing.columns.push_back({month, month, true});
    }
    // The code indexes both the names and each month's sums, so byCategory needs an entry for
    // every category listed.
    for (qsizetype code = 0; code < report.categories.size(); ++code) {
        QStringList row{report.categories[code]};
        for (const ledger::MonthSums& sums : report.sums)
            row.append(text::plainNumber(sums.byCategory[std::size_t(code)]));
        listing.rows.push_back(row);
    }
    // Built like the rows above, a name and then one cell a month in column order: three months
    // make four cells.
    QStringList total{QStringLiteral("支出の合計")};
    for (const ledger::MonthSums& sums : report.sums)
        total.append(text::plainNumber(sums.spending));
    listing.rows.push_back(total);
    return listing;
}

// Bad months end as a usage error before any file is read; later problems end as failures.
int report(const Session& session, const ReportOptions& options) {
    const MonthPairArgument months = monthPairArgument(options.first, options.last);
    if (!months.problem.isEmpty()) return fail(session, months.problem, kUsage);
    const store::DataDir& dir = session.book.dir;
    // Without the category list the report would have no names.
    if (!store::readCategoryLines(dir))
        return fail(session, store::unreadableMessage(store::categoryFilePath(dir)), kFailed);

    const ledger::RangeReport report = ledger::rangeReport(
        dir, ledger::rangeOfMonths(months.first, months.last),
        options.summary ? ledger::ReportLayout::Summary : ledger::ReportLayout::Detail,
        session.date);
    // A refusal means there is no report, and the message says why. Without one, a message is only
    // a warning and goes to the error stream, so that piped output holds nothing but the report.
    if (report.refused) return fail(session, report.message, kFailed);
    // A warning such as a table too wide for the page; the table is made all the same.
    if (!report.message.isEmpty()) printLine(session.err, report.message);

    // Only the data formats come here; the table format means the report's text, not these sums
    // laid out as a table.
    if (options.out.empty() && options.format != Format::table) {
        printListing(session.out, sumsListing(report), options.format);
        return kDone;
    }
    if (options.out.empty()) {
        // The export file's text, whose last line end stands after it.
        printExportText(session.out, report.text);
        session.out.put('\n');
        return kDone;
    }
    // The file gets report.text as it is, without the yen signs and bare LF that printing gives
    // it.
    const QString path = QString::fromStdString(options.out);
    const store::Status written = ledger::exportReport(*dir.fs, path, report.text);
    if (!written) return fail(session, written.message, kFailed);
    printLine(session.out, QStringLiteral("%1 に書き出しました").arg(path));
    return kDone;
}

}  // namespace

void addReport(CLI::App& app, Commands& commands) {
    // Shared with the handler, since the parser fills it after this function has returned.
    auto options = std::make_shared<ReportOptions>();
    CLI::App* report = addCommand(
        app, "report", "月の範囲を項目ごとに集計します（月指定印刷 と同じ、既定は「全部」）");
    report->add_option("FROM", options->first, "最初の年月（YYMM）")->required();
    report->add_option("TO", options->last, "最後の年月（YYMM）")->required();
    report->add_flag("--summary", options->summary, "月ごとの小計の表にします（「小計」）");
    CLI::Option* out =
        report
            ->add_option(
                "--out", options->out,
                "表示せずにファイルに書き出します（ﾌｧｲﾙ出力と同じ CP932 と CR LF、例: MOZURA.TXT）")
            ->type_name("FILE");
    // A file takes the report's text only, so the parser refuses a format given together with
    // --out.
    addFormatOption(report, options->format,
                    "表示の形式（既定: table）。tsv、csv、json は項目ごと月ごとの合計の表")
        ->excludes(out);
    // The qualified name is needed: the local variable report hides the function.
    commands.push_back({report, [options](const Session& s) { return cli::report(s, *options); }});
}

}  // namespace cli
