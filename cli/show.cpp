/*
 * Prints one account's entries for one month with the balance beneath. The two optional arguments
 * are first settled into an account and a month, the ledger loads that month's view, and the
 * view's rows become a listing that is printed in the chosen format. It only reads, so it never
 * takes hold of the book.
 */
#include "cli/account_argument.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/formatter.h"
#include "cli/output.h"
#include "ledger/ledger_view.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace cli {

namespace {

// Both texts may be empty: the account then means cash and the month today's.
struct ShowOptions {
    std::string account;
    std::string month;
    Format format = Format::table;
};

// The grid, the row number in front: the day and item left-aligned, the rest right-aligned
// as the grid shows them.
Listing gridListing(const std::vector<QStringList>& rows) {
    // Matched with the header by position, so the order must follow ledgerHeader. A header column
    // past these five would get an empty key.
    static const QStringList keys{QStringLiteral("entry"), QStringLiteral("spending"),
                                  QStringLiteral("code"), QStringLiteral("income"),
                                  QStringLiteral("balance")};
    Listing listing;
    // The ledger's rows do not contain this number, so it is put in front of the header here and
    // of each row below.
    listing.columns.push_back({QStringLiteral("行"), QStringLiteral("row"), true});
    const QStringList header = ledger::ledgerHeader();
    // Only column 0, the day and item, gets false and stays left-aligned.
    for (qsizetype column = 0; column < header.size(); ++column)
        listing.columns.push_back({header[column], keys.value(column), column > 0});
    for (std::size_t row = 0; row < rows.size(); ++row)
        listing.rows.push_back(QStringList{QString::number(row + 1)} + rows[row]);
    return listing;
}

// Settles the account before the month, so if both are wrong the account's problem is the one
// reported.
int show(const Session& session, const ShowOptions& options) {
    QString accountText = QString::fromStdString(options.account);
    QString monthText = QString::fromStdString(options.month);
    // A single argument of four digits is a month of the cash account.
    if (monthText.isEmpty() && monthArgument(accountText)) std::swap(accountText, monthText);

    const store::DataDir& dir = session.book.dir;
    const AccountArgument account =
        accountArgument(dir, accountText.isEmpty() ? store::cashName() : accountText);
    // An account that is not found is a failure, while a month that cannot be read is a usage
    // error.
    if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);
    const auto month =
        monthText.isEmpty() ? std::optional(session.today) : monthArgument(monthText);
    if (!month) return fail(session, monthArgumentMessage(monthText), kUsage);

    const QString code = store::accountCode(account.number);
    const ledger::LedgerView view = ledger::loadLedger(dir, code, *month);
    // Unreadable differs from missing: a month without a file is still shown, with the balance
    // read below, but one that cannot be read ends here.
    if (!view.readable)
        return fail(session, store::unreadableMessage(store::monthFilePath(dir, code, *month)),
                    kFailed);
    // A month without a file leaves the balance the account box brought: its balance file.
    const double balance = view.exists ? view.closing : store::readBalance(dir, code).value_or(0);

    // The lines before and after are added to the listing and not printed directly, so
    // printListing handles them together with the rows for the chosen format.
    Listing listing = gridListing(view.rows);
    listing.before.append(account.name + QStringLiteral("  ") + monthCaption(*month));
    listing.after.append(QStringLiteral("残高 ") + text::plainNumber(balance));
    printListing(session.out, listing, options.format);
    return kDone;
}

}  // namespace

void addShow(CLI::App& app, Commands& commands) {
    // The handler's copy of this pointer keeps the fields alive for the parser, which fills them
    // later.
    auto options = std::make_shared<ShowOptions>();
    CLI::App* show = addCommand(
        app, "show", "口座の月の明細を新しい順に、残高の推移と口座の残高とともに表示します");
    show->add_option("ACCOUNT", options->account, "口座の番号または名前（既定: 現金）");
    show->add_option("YYMM", options->month, "年月（既定: 今月）");
    addFormatOption(show, options->format);
    // Qualified because the local variable show hides the function.
    commands.push_back({show, [options](const Session& s) { return cli::show(s, *options); }});
}

}  // namespace cli
