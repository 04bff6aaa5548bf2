/*
 * Registers export csv and writes the book's entries to a CSV file. The parsed options reach
 * exportCsv through the callback; it turns the month pair into an optional span and leaves the
 * writing to ledger::exportEntryCsv. The session's output gets a closing line with the count and
 * the path, not the entries.
 */
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/reports/entry_export.h"

namespace cli {

namespace {

struct ExportOptions {
    std::vector<std::string> range;
    std::string out;
    std::string encoding = "utf-8";
};

int exportCsv(const Session& session, const ExportOptions& options) {
    std::optional<ledger::MonthSpan> span;
    // Without months the span stays empty, which asks for all of them; expected(2) lets through no
    // pair or a whole one, so range[1] exists here.
    if (!options.range.empty()) {
        const MonthPairArgument months = monthPairArgument(options.range[0], options.range[1]);
        if (!months.problem.isEmpty()) return fail(session, months.problem, kUsage);
        span = ledger::MonthSpan{months.first, months.last};
    }
    const QString path = QString::fromStdString(options.out);
    // IsMember has already limited the name to two, so whatever is not cp932 is utf-8, written
    // with a BOM.
    const ledger::EntryExport exported =
        ledger::exportEntryCsv(session.book.dir, span, path,
                               options.encoding == "cp932" ? ledger::CsvEncoding::Cp932
                                                           : ledger::CsvEncoding::Utf8WithBom);
    if (!exported.status) return fail(session, exported.status.message, kFailed);
    printLine(session.out,
              QStringLiteral("%1 件の明細を %2 に書き出しました").arg(exported.entries).arg(path));
    return kDone;
}

}  // namespace

void addExport(CLI::App& app, Commands& commands) {
    CLI::App* exporting = addCommand(app, "export", "明細をほかのファイルに書き出します");
    exporting->require_subcommand(1);
    auto options = std::make_shared<ExportOptions>();
    CLI::App* csv = addCommand(
        *exporting, "csv",
        "すべての明細を一行一件の CSV に書き出します（日付,口座,項目,品目,支出,収入,相手口座）");
    csv->add_option("FROM TO", options->range, "最初と最後の年月（YYMM、既定: すべての月）")
        ->expected(2);
    csv->add_option("--out", options->out, "書き出す CSV ファイル")->required()->type_name("FILE");
    csv->add_option("--encoding", options->encoding, "文字コード（既定: utf-8、BOM 付き）")
        ->check(CLI::IsMember({"utf-8", "cp932"}));
    // The callback belongs to csv; export itself has none and merely requires a subcommand.
    commands.push_back({csv, [options](const Session& s) { return exportCsv(s, *options); }});
}

}  // namespace cli
