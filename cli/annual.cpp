#include "cli/command.h"
#include "cli/output.h"
#include "ledger/reports/year_table.h"

namespace cli {

namespace {

struct AnnualOptions {
    int year = 0;
    std::string format = "tsv";
};

int annual(const Session& session, const AnnualOptions& options) {
    const ledger::YearTable table = ledger::yearTable(session.book.dir, options.year);
    if (!table.failure.isEmpty()) return fail(session, table.failure, kFailed);
    const auto format =
        options.format == "csv" ? ledger::TableFormat::Csv : ledger::TableFormat::Tsv;
    for (const QString& line : ledger::yearTableLines(table, format)) printLine(session.out, line);
    return kDone;
}

}  // namespace

void addAnnual(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<AnnualOptions>();
    CLI::App* annual = addCommand(
        app, "annual", "一年の収入と項目ごとの支出を月別に、合計・平均・予算と並べて表示します");
    annual->add_option("YYYY", options->year, "西暦の年（例: 2026）")->required();
    annual->add_option("--format", options->format, "出力の形式（既定: tsv）")
        ->check(CLI::IsMember({"tsv", "csv"}));
    commands.push_back({annual, [options](const Session& s) { return cli::annual(s, *options); }});
}

}  // namespace cli
