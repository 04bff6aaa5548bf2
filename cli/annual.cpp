/*
 * Prints one year's income and spending table, month by month. The handler stops on the table's
 * failure text and otherwise turns the table into a Listing, which printListing writes in the
 * chosen format.
 */
#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "ledger/reports/year_table.h"

namespace cli {

namespace {

struct AnnualOptions {
    // The 0 never reaches a report, as YYYY is required; format keeps tsv unless the option is
    // given.
    int year = 0;
    Format format = Format::tsv;
};

// The year's table as a listing: the category name, then amounts.
Listing annualListing(const ledger::YearTable& table) {
    Listing listing;
    const QStringList headings = ledger::yearTableHeadings();
    // The third field marks a column of amounts, so it is false only for column 0, the category
    // name.
    for (int i = 0; i < headings.size(); ++i)
        listing.columns.push_back({headings[i], headings[i], i > 0});
    listing.rows = ledger::yearTableCells(table, ledger::NumberStyle::Plain);
    return listing;
}

int annual(const Session& session, const AnnualOptions& options) {
    const ledger::YearTable table = ledger::yearTable(session.book.dir, options.year);
    if (!table.failure.isEmpty()) return fail(session, table.failure, kFailed);
    printListing(session.out, annualListing(table), options.format);
    return kDone;
}

}  // namespace

void addAnnual(CLI::App& app, Commands& commands) {
    auto options = std::make_shared<AnnualOptions>();
    CLI::App* annual = addCommand(
        app, "annual", "一年の収入と項目ごとの支出を月別に、合計・平均・予算と並べて表示します");
    annual->add_option("YYYY", options->year, "西暦の年（例: 2026）")->required();
    addFormatOption(annual, options->format, "表示の形式（既定: tsv）");
    commands.push_back({annual, [options](const Session& s) { return cli::annual(s, *options); }});
}

}  // namespace cli
