/*
 * Runs whole mozura-cli command lines on a golden book and holds the exit status, both output
 * streams and the book's files to recorded results. One parameterised test serves all the tables
 * of cases: it notes the files, runs the command on a given day, lays the files of the case's
 * golden folder over those it noted and compares, so an unrecorded change fails just as a missing
 * one does. The single tests after the tables cover what one row can't express: two commands in a
 * row, an export to a file, files moved or broken beforehand, a folder without a book. Each test
 * sets up its own folder, so their order doesn't matter.
 */
#include "cli_support.h"

namespace {

using support::CliBook;

// A command line on the golden book. tests/data/cli_<name>/ holds the expected standard
// output ("stdout", none: nothing printed) and the bytes of every file the command changes;
// every other file must keep its bytes.
struct GoldenCase {
    // Becomes the last part of the test's name, so it must be ASCII letters and digits and unique
    // within its own suite instantiation. Two instantiations may share one: MonthWithoutFile
    // stands in both Show and DeleteAndSort.
    const char* label;
    // Cases that must come to the same result share a folder: the dates "1218" and "2026-12-18"
    // are both held to add_food. A folder with nothing but stdout in it asserts that the command
    // prints and leaves the book alone.
    const char* name;                    // empty: nothing printed, nothing changed
    std::vector<std::string> arguments;  // "@" stands for the folder of the statement files
    // 0 is success, 1 a request that was understood but refused, 2 a command line that was not
    // accepted. The border is not always where one would expect: the day "1232" of an add gives 2,
    // while the day "32" of a recurring entry and the price "1,500" give 1.
    int status;
    const char* error = "";  // a part of the error output; empty: nothing on it
    // Set only where the date decides the outcome, as when the same card statement is refused on
    // 30 November 2026 because it has a December row. The fields are filled by position, so a case
    // that sets the date must also spell out the error, if only as "".
    QDate today = support::cliToday();
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoldenCase. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.label;
}

// Callers add the slash before a file name themselves, as do the "@/..." arguments.
std::string statementFolder() {
    return support::goldenPath(QStringLiteral("cli_statements")).toStdString();
}

// Needs no members: the book is a local of the test body, so no case sees what another one wrote.
class CliGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(CliGolden, PrintsAndWritesExactly) {
    const GoldenCase& c = GetParam();
    CliBook book;
    const auto before = book.files();
    // A copy, because the parameter is const. Only an "@" at the very start is replaced, so
    // "@/card_utf8_bom.csv" names a file of cli_statements, and
    // "@/../statements/unknown_layout.csv" climbs out of it into the folder next to it.
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments)
        if (argument.starts_with('@')) argument = statementFolder() + argument.substr(1);

    // The day is passed in and not taken from the clock. Defaults such as "category" without a
    // month, and the refusal of months to come, would otherwise give other results from one month
    // to the next.
    const support::CliRun run = book.run(arguments, c.today);

    // An empty name gives the bare "cli_", for which there is no folder: the expected output is
    // then empty and the list of changed files below is empty too, which is how a refused command
    // is held to changing nothing.
    const QString caseName = QStringLiteral("cli_") + QString::fromUtf8(c.name);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(QString::fromStdString(run.out),
              QString::fromUtf8(support::goldenBytes(caseName, QStringLiteral("stdout"))));
    // A case without an error demands a silent error stream, so a stray warning fails it. With
    // one, a part is enough, since the messages go on with hints that the case doesn't repeat.
    if (*c.error == '\0')
        EXPECT_EQ(run.err, "");
    else
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;

    // Starts from the files before the command, and the golden folder can only replace or add to
    // them. A case therefore has no way to expect that a file disappears.
    auto expected = before;
    const QDir changes(support::goldenPath(caseName));
    for (const QString& name : changes.entryList(QDir::Files))
        if (name != u"stdout") expected[name] = support::goldenBytes(caseName, name);
    const auto after = book.files();
    // The names are compared on their own because the loop below walks only the expected files: a
    // file the command left behind without a golden copy would go unnoticed there.
    EXPECT_EQ(after.keys(), expected.keys());
    // Every file is compared even after one has failed, and the difference is reported by its
    // first place, so one run shows all the files that a change of format touches.
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        EXPECT_EQ(support::firstDifference(after.value(file.key()), file.value()), QString())
            << file.key().toStdString();
}

// December 2026 is today's month; the golden book has cash November and December, the bank
// (銀行, 1) and the card (カード, 2) in December.
INSTANTIATE_TEST_SUITE_P(
    Show, CliGolden,
    testing::Values(GoldenCase{"CashThisMonth", "show_cash", {"show"}, 0},
                    GoldenCase{"CashByNumber", "show_last_month", {"show", "0", "2611"}, 0},
                    GoldenCase{"MonthAlone", "show_last_month", {"show", "2611"}, 0},
                    GoldenCase{"MonthWithoutFile", "show_no_month", {"show", "銀行", "2611"}, 0},
                    GoldenCase{"UnknownName", "", {"show", "郵便"}, 1, "口座「郵便」がありません"},
                    GoldenCase{"NumberBeyondList", "", {"show", "3"}, 1, "口座「3」がありません"},
                    GoldenCase{
                        "BadMonth", "", {"show", "現金", "2613"}, 2, "年月「2613」が読めません"}),
    [](const auto& info) { return std::string(info.param.label); });

// Dates come as a day (7), month and day (1218), year, month and day (261120) or ISO (2026-12-18),
// and the price is worked out: "100*3+200" books 500. January 2027 is refused while today is in
// December 2026, yet the first case books into it once today is 5 January 2027. In "1,500" reading
// stops at the comma, and the error quotes the rest, ",500", so that 1 is not booked by mistake.
// Category 15 moves money out and needs --to; --from belongs to 16.
INSTANTIATE_TEST_SUITE_P(
    Add, CliGolden,
    testing::Values(
        // As the program does at start, a new month's files come first.
        GoldenCase{"NewMonthStartedFirst",
                   "add_new_month",
                   {"add", "5", "食費", "パン", "100"},
                   0,
                   "",
                   {2027, 1, 5}},
        GoldenCase{"Expense", "add_food", {"add", "1218", "食費", "パン", "100*3+200"}, 0},
        GoldenCase{
            "LastMonthCarriedForward", "add_last_month", {"add", "261120", "2", "米", "1000"}, 0},
        GoldenCase{"TransferBothSides",
                   "add_transfer",
                   {"add", "--to", "銀行", "1219", "口座へ移動", "預け入れ", "3000"},
                   0},
        GoldenCase{"CardByNumberOneDigitDay",
                   "add_card",
                   {"add", "--account", "2", "7", "交通費", "電車", "420"},
                   0},
        GoldenCase{"FutureMonthRefused",
                   "",
                   {"add", "270105", "2", "パン", "100"},
                   1,
                   "入力は、今月か前の月の分のみです"},
        GoldenCase{"UnknownCategory",
                   "",
                   {"add", "1218", "お菓子", "飴", "100"},
                   1,
                   "項目「お菓子」がありません"},
        GoldenCase{"TransferWithoutOther",
                   "",
                   {"add", "1218", "15", "預け入れ", "100"},
                   2,
                   "--to または --from"},
        GoldenCase{"FromWithTransferOut",
                   "",
                   {"add", "--from", "銀行", "1218", "15", "引き出し", "100"},
                   2,
                   "--from は項目16"},
        GoldenCase{
            "BadDay", "", {"add", "1232", "2", "パン", "100"}, 2, "日付「1232」が読めません"},
        GoldenCase{"IsoDate", "add_food", {"add", "2026-12-18", "食費", "パン", "100*3+200"}, 0},
        GoldenCase{"IsoDateNoSuchDay",
                   "",
                   {"add", "2026-02-29", "2", "パン", "100"},
                   2,
                   "日付「2026-02-29」が読めません"},
        GoldenCase{"IsoYearBeyondTwoDigits",
                   "",
                   {"add", "2100-12-18", "2", "パン", "100"},
                   2,
                   "日付「2100-12-18」が読めません"},
        GoldenCase{"QuoteInItem",
                   "",
                   {"add", "1218", "2", "\"パン\"", "100"},
                   1,
                   "「\"」は使えない文字です"},
        GoldenCase{"PricePartUnread",
                   "",
                   {"add", "1218", "2", "パン", "1,500"},
                   1,
                   "値段の「,500」は読めませんでした"},
        GoldenCase{
            "MissingPrice", "", {"add", "1218", "2", "パン"}, 2, "PRICE を指定してください"}),
    [](const auto& info) { return std::string(info.param.label); });

// Deleting one half of a transfer must change the other account's file as well, so the golden
// folder of the first case covers both. NothingToSort is about a month that has no file, not about
// rows already in order, and expects the same message as a delete from such a month.
INSTANTIATE_TEST_SUITE_P(
    DeleteAndSort, CliGolden,
    testing::Values(
        GoldenCase{
            "TransferWithCounterpart", "delete_transfer", {"delete", "現金", "2612", "2"}, 0},
        GoldenCase{"RowBeyondMonth", "", {"delete", "現金", "2612", "5"}, 1, "行 5 はありません"},
        GoldenCase{"MonthWithoutFile",
                   "",
                   {"delete", "銀行", "2611", "1"},
                   1,
                   "銀行 26年11月 の明細はありません"},
        GoldenCase{"ByDate", "sort_cash", {"sort", "現金", "2612"}, 0},
        GoldenCase{"NothingToSort",
                   "",
                   {"sort", "カード", "2611"},
                   1,
                   "カード 26年11月 の明細はありません"}),
    [](const auto& info) { return std::string(info.param.label); });

// Searched: December 2026 and the eleven months before it.
INSTANTIATE_TEST_SUITE_P(
    Search, CliGolden,
    testing::Values(
        GoldenCase{"ItemInNovember", "search_bread", {"search", "item", "パン"}, 0},
        GoldenCase{"ItemOfBothHalves", "search_transfer", {"search", "item", "預け入れ"}, 0},
        GoldenCase{"Price", "search_price", {"search", "price", "5000"}, 0},
        GoldenCase{"PriceInFullWidthDigits", "search_price", {"search", "price", "５０００"}, 0},
        GoldenCase{"PriceNowhere", "search_none", {"search", "price", "123"}, 0},
        GoldenCase{"NothingToLookFor", "", {"search", "item", ""}, 2, "検索する文字"}),
    [](const auto& info) { return std::string(info.param.label); });

// Without a month, category takes today's, so both of its good cases are held to
// category_december. Plain balances only prints, while --register also writes to the book. A
// reversed range is made of two readable months and gives 1; "2600" names no month and gives 2, as
// does "26-12", although add accepts hyphens in a full date.
INSTANTIATE_TEST_SUITE_P(
    Reports, CliGolden,
    testing::Values(
        GoldenCase{"CategoryOfAMonth", "category_december", {"category", "2612"}, 0},
        GoldenCase{"CategoryOfThisMonth", "category_december", {"category"}, 0},
        GoldenCase{"CategoryBadMonth", "", {"category", "26-12"}, 2, "年月「26-12」が読めません"},
        GoldenCase{"Balances", "balances", {"balances"}, 0},
        GoldenCase{"BalancesRegistered", "balances_register", {"balances", "--register"}, 0},
        GoldenCase{"ReportInDetail", "report_detail", {"report", "2611", "2612"}, 0},
        GoldenCase{"ReportAsTable", "report_summary", {"report", "2611", "2612", "--summary"}, 0},
        GoldenCase{"ReportReversed", "", {"report", "2612", "2611"}, 1, "範囲指定が間違っています"},
        GoldenCase{
            "ReportBadMonth", "", {"report", "2611", "2600"}, 2, "年月「2600」が読めません"}),
    [](const auto& info) { return std::string(info.param.label); });

// Every listing command in each machine format; the table is the default above.
INSTANTIATE_TEST_SUITE_P(
    Formats, CliGolden,
    testing::Values(
        GoldenCase{"ShowAsJson", "format_show_json", {"show", "--format", "json"}, 0},
        GoldenCase{"SearchAsTsv",
                   "format_search_tsv",
                   {"search", "item", "預け入れ", "--format", "tsv"},
                   0},
        GoldenCase{"PriceNowhereAsJson",
                   "format_search_none_json",
                   {"search", "price", "123", "--format", "json"},
                   0},
        GoldenCase{"BalancesAsCsv", "format_balances_csv", {"balances", "--format", "csv"}, 0},
        GoldenCase{
            "CategoryAsJson", "format_category_json", {"category", "2612", "--format", "json"}, 0},
        GoldenCase{"CategoryAsCsv", "format_category_csv", {"category", "--format", "csv"}, 0},
        GoldenCase{
            "ReportAsTsv", "format_report_tsv", {"report", "2611", "2612", "--format", "tsv"}, 0},
        GoldenCase{"ReportAsJson",
                   "format_report_json",
                   {"report", "2611", "2612", "--summary", "--format", "json"},
                   0},
        GoldenCase{"UnknownFormat",
                   "",
                   {"show", "--format", "xml"},
                   2,
                   "（使い方: mozura-cli show --help）"},
        GoldenCase{"FormatOfAnExport",
                   "",
                   {"report", "2611", "2612", "--out", "x.txt", "--format", "csv"},
                   2,
                   "同時に使えません"}),
    [](const auto& info) { return std::string(info.param.label); });

// Real-looking statements: a card's UTF-8 file with a byte order mark, a bank's CP932 file
// with categories per row, and a CP932 file with a bad amount on line 4 and a bad date on
// line 7.
INSTANTIATE_TEST_SUITE_P(
    ImportCsv, CliGolden,
    testing::Values(
        // The layout is known by its header: no column options.
        GoldenCase{"CardUtf8WithBom",
                   "import_card",
                   {"import", "csv", "@/card_utf8_bom.csv", "--account", "カード"},
                   0},
        GoldenCase{"DryRunChangesNothing",
                   "import_dry_run",
                   {"import", "csv", "@/card_utf8_bom.csv", "--account", "2", "--dry-run"},
                   0},
        GoldenCase{"DryRunForScripts",
                   "import_dry_run_tsv",
                   {"import", "csv", "@/../statements/app_method_utf8.csv", "--dry-run", "--format",
                    "tsv"},
                   0},
        // A household app's export names each row's account.
        GoldenCase{"AppExportWithoutAccount",
                   "import_app",
                   {"import", "csv", "@/../statements/app_method_utf8.csv"},
                   0},
        GoldenCase{"BankCp932CategoryPerRow",
                   "import_bank",
                   {"import", "csv", "@/bank_cp932.csv", "--account", "銀行", "--date-col", "1",
                    "--item-col", "2", "--amount-col", "3", "--category-col", "4", "--skip-header",
                    "--encoding", "cp932"},
                   0},
        GoldenCase{"EveryBadRowAllOrNothing",
                   "",
                   {"import", "csv", "@/bad_rows_cp932.csv", "--account", "現金"},
                   1,
                   "4行目: 金額が読めません「二百」\n7行目: 日付が読めません「2026/11/31」\n"
                   "取り込みを中止しました"},
        GoldenCase{
            "Cp932DemandedAsUtf8",
            "",
            {"import", "csv", "@/bank_cp932.csv", "--account", "銀行", "--encoding", "utf-8"},
            1,
            "は UTF-8 ではありません"},
        GoldenCase{"UnknownLayoutNamesTheOptions",
                   "",
                   {"import", "csv", "@/../statements/unknown_layout.csv", "--account", "現金"},
                   1,
                   "--date-col、--item-col、--amount-col"},
        GoldenCase{"AccountTheRowNamesIsMissing",
                   "",
                   {"import", "csv", "@/../statements/unknown_account_utf8.csv"},
                   1,
                   "2行目: 口座「楽天銀行」がありません"},
        GoldenCase{"FutureRowRefused",
                   "",
                   {"import", "csv", "@/card_utf8_bom.csv", "--account", "カード"},
                   1,
                   "入力は、今月か前の月の分のみです",
                   {2026, 11, 30}},
        GoldenCase{"TransferCategoryRefused",
                   "",
                   {"import", "csv", "@/card_utf8_bom.csv", "--account", "カード", "--category",
                    "口座へ移動"},
                   1,
                   "振替（項目15）は取り込めません"}),
    [](const auto& info) { return std::string(info.param.label); });

// The golden book's balances: cash 22300, 銀行 105000, カード 0.
INSTANTIATE_TEST_SUITE_P(
    Accounts, CliGolden,
    testing::Values(
        GoldenCase{"Listed", "accounts", {"accounts"}, 0},
        GoldenCase{"AddedWithItsBalance",
                   "accounts_add",
                   {"accounts", "add", "郵便", "--balance", "５０００*2"},
                   0},
        GoldenCase{"NameTaken", "", {"accounts", "add", "銀行"}, 1, "口座「銀行」は既にあります"},
        GoldenCase{"NameWithComma", "", {"accounts", "add", "a,b"}, 2, "口座名「a,b」は使えません"},
        GoldenCase{"BalanceUnread",
                   "",
                   {"accounts", "add", "郵便", "--balance", "1,5"},
                   1,
                   "値段の「,5」は読めませんでした"},
        GoldenCase{"AdjustedDown", "adjust_bank", {"adjust", "銀行", "100000"}, 0},
        GoldenCase{"AdjustedUpByNumber", "adjust_cash", {"adjust", "0", "30000"}, 0},
        GoldenCase{"BalanceAgrees", "adjust_agrees", {"adjust", "カード", "0"}, 0},
        GoldenCase{
            "AdjustUnknownAccount", "", {"adjust", "郵便", "0"}, 1, "口座「郵便」がありません"}),
    [](const auto& info) { return std::string(info.param.label); });

// Day 31 is accepted with a first month of 2611, though November has 30 days: the day is checked
// against 1 to 31 and not against the month. Listing or running an empty set of entries is a
// success, but removing entry 1 from it is an error.
INSTANTIATE_TEST_SUITE_P(
    Recurring, CliGolden,
    testing::Values(
        GoldenCase{"TransferAdded",
                   "recurring_add",
                   {"recurring", "add", "--to", "銀行", "--first", "2611", "31", "口座へ移動",
                    "積立", "5000*2"},
                   0},
        GoldenCase{"NoneListed", "recurring_none", {"recurring", "list"}, 0},
        GoldenCase{"NoneToRun", "recurring_run_none", {"recurring", "run"}, 0},
        GoldenCase{"FromWithAnExpense",
                   "",
                   {"recurring", "add", "--from", "銀行", "10", "食費", "x", "1"},
                   2,
                   "--from は項目16"},
        GoldenCase{"DayBeyondAnyMonth",
                   "",
                   {"recurring", "add", "32", "食費", "x", "1"},
                   1,
                   "日「32」は1から31の数にしてください"},
        GoldenCase{
            "RemoveMissing", "", {"recurring", "remove", "1"}, 1, "定期の記入「1」はありません"}),
    [](const auto& info) { return std::string(info.param.label); });

// A command line that stops short points at the help of the command it got as far as.
INSTANTIATE_TEST_SUITE_P(
    Usage, CliGolden,
    testing::Values(
        GoldenCase{
            "NoCommand", "", {}, 2, "コマンドを指定してください（使い方: mozura-cli --help）"},
        GoldenCase{"UnknownCommand", "", {"kakeibo"}, 2, "（使い方: mozura-cli --help）"},
        GoldenCase{"SearchWithout", "", {"search"}, 2, "（使い方: mozura-cli search --help）"},
        GoldenCase{"ImportWithout", "", {"import"}, 2, "（使い方: mozura-cli import --help）"},
        GoldenCase{
            "RecurringWithout", "", {"recurring"}, 2, "（使い方: mozura-cli recurring --help）"},
        GoldenCase{"AccountsAddShort",
                   "",
                   {"accounts", "add"},
                   2,
                   "（使い方: mozura-cli accounts add --help）"}),
    [](const auto& info) { return std::string(info.param.label); });

// The same statement again books nothing and says so.
TEST(CliImport, TheSameStatementTwiceBooksOnce) {
    CliBook book;
    const std::string file = statementFolder() + "/card_utf8_bom.csv";
    // Has to succeed before going on: if nothing had been booked the first time, an unchanged book
    // after the second run would prove nothing.
    ASSERT_EQ(book.run({"import", "csv", file, "--account", "カード"}).status, 0);
    const auto once = book.files();
    const support::CliRun again = book.run({"import", "csv", file, "--account", "カード"});
    // Finding every row already booked counts as success, so a script may import the same
    // statement again. The message must count 0 rows booked and all 3 skipped; the text looked for
    // stops there, leaving the rest of the sentence free.
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("0件を カード に取り込みました（取り込み済みのため飛ばした行 3件"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(book.files(), once);
}

TEST(CliReport, ExportsAsTheFileOutputDoes) {
    CliBook book;
    const QString file = book.dir.path(QStringLiteral("MOZURA.TXT"));
    const support::CliRun run = book.run({"report", "2611", "2612", "--out", file.toStdString()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output is compared: with --out the report goes to the file alone, and the terminal
    // gets just the line that names it.
    EXPECT_EQ(run.out, (file + QStringLiteral(" に書き出しました\n")).toStdString());
    // A file that was never written reads as "(none)", which shows up in the difference instead of
    // ending the test on an empty optional.
    EXPECT_GOLDEN(book.dir.read(QStringLiteral("MOZURA.TXT")).value_or("(none)"),
                  "cli_report_export", "MOZURA.TXT");
}

TEST(CliReport, PrintsUtf8WithLineFeedsAndWritesCp932WithCrLfOnlyToAFile) {
    CliBook book;
    const support::CliRun shown = book.run({"report", "2611", "2612"});
    EXPECT_EQ(shown.out.find('\r'), std::string::npos);
    const QString file = book.dir.path(QStringLiteral("MOZURA.TXT"));
    book.run({"report", "2611", "2612", "--out", file.toStdString()});
    // Turning CR LF into LF must leave exactly the text shown on the terminal. That text was just
    // found to hold no CR, so a lone CR in the file would fail the comparison too. The string is
    // not const because replace works in place.
    QString exported = text::decodeCp932(book.dir.read(QStringLiteral("MOZURA.TXT")).value_or(""));
    EXPECT_EQ(exported.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString(),
              shown.out);
}

// Which file is missing or malformed, in words.
TEST(CliCategory, SaysWhichFileFailed) {
    // Each row spoils one file of a fresh book. In the last one the second line, 食費, lacks the
    // comma that the first line has between its two names, and the message must give that line's
    // number.
    const struct {
        const char* file;
        const char* content;  // nullptr: removed
        const char* error;
    } cases[] = {
        // Without the category list the folder holds no book, as for every command.
        {"menuna.dat", nullptr, "menuna.dat がありません"},
        {"yosan.d20", nullptr, "yosan.d20がありません"},
        {"menuna.dat", "収入,給料\r\n食費\r\n", "menuna.datの2行目にカンマがありません"},
    };
    for (const auto& c : cases) {
        CliBook book;
        const QString path = book.dir.path(QString::fromUtf8(c.file));
        if (c.content) {
            // Opening for writing empties the file, so the content replaces the golden one
            // entirely. The file is closed at the end of this block, before the command runs; held
            // open longer, its bytes might still sit in the buffer.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*text::encodeCp932(QString::fromUtf8(c.content)));
        } else {
            ASSERT_TRUE(QFile::remove(path));
        }
        const support::CliRun run = book.run({"category", "2612"});
        EXPECT_EQ(run.status, 1) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // The message is for the user, so no raw error code may slip into it beside the words.
        EXPECT_EQ(run.err.find("err="), std::string::npos) << run.err;
    }
}

// October and December with no November file between them: December carries October over.
TEST(CliCheck, WalksAcrossAMonthWithoutAFile) {
    CliBook book;
    const QString november = book.dir.path(QStringLiteral("G002611.d20"));
    const QString october = book.dir.path(QStringLiteral("G002610.d20"));
    // QFile::rename doesn't overwrite, so this also makes sure that the golden book has no October
    // file of its own. December's opening cash, 29700, must now agree with the close of October,
    // two months back.
    ASSERT_TRUE(QFile::rename(november, october));
    EXPECT_EQ(book.run({"check"}).status, 0) << "29700 carried across";

    QFile file(october);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // October now opens with 10000 and spends 300, closing at 9700 where December still opens with
    // 29700. The check must blame cash (00) in December, the month whose opening disagrees.
    file.write(
        *text::encodeCp932(QStringLiteral("\"1001繰越\",1, 10000\r\n\"1003パン\",2,300\r\n")));
    // The file object lives to the end of the test, so it has to be closed by hand for the command
    // to find the new content on disk.
    file.close();
    const support::CliRun run = book.run({"check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("口座00 2612"), std::string::npos) << run.out;
}

// Reading commands as well as writing ones: no report of a healthy empty book.
TEST(CliBookCheck, EveryCommandRefusesAFolderWithoutABookAndWritesNothing) {
    // Uses runCli directly because CliBook would bring the golden book along, and the point here
    // is a folder that has none.
    support::TempDataDir empty;
    store::PosixFileSystem fs;
    const std::string missing = empty.prefix().toStdString() + "missing/";
    const std::vector<std::vector<std::string>> commands{
        {"add", "5", "2", "パン", "100"}, {"check"},    {"show"},
        {"search", "item", "パン"},       {"category"}, {"balances"},
        {"report", "2601", "2612"},       {"backups"}};
    // An empty folder and one that doesn't exist must get the same answer, word for word, with the
    // folder as it was given at the front.
    for (const std::string& folder : {empty.prefix().toStdString(), missing})
        for (std::vector<std::string> arguments : commands) {
            // Goes in front of the command, as an option of the program itself, and moves the
            // command's name to index 2, which the failure message below relies on. The loop
            // variable is a copy, so the second folder starts again from the bare command.
            arguments.insert(arguments.begin(), {"--data", folder});
            const support::CliRun run = support::runCli(arguments, fs);
            EXPECT_EQ(run.status, 1) << arguments[2] << " on " << folder;
            EXPECT_EQ(run.err, folder +
                                   " に家計簿がありません（menuna.dat がありません）。mozu.env か "
                                   "--data でデータディレクトリを指定してください\n");
            EXPECT_EQ(run.out, "");
        }
    // One look after all the runs is enough, since anything a command had created, such as the new
    // month's files that add starts with, would still be there.
    EXPECT_TRUE(empty.entries().isEmpty());
}

}  // namespace
