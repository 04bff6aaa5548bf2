#include "cli_support.h"
#include "ledger/book_check.h"
#include "ledger/deletion.h"
#include "ledger/editors/account_editor.h"
#include "ledger/editors/balance_adjustment.h"
#include "ledger/entry.h"
#include "ledger/import/statement_import.h"
#include "ledger/ledger_view.h"
#include "ledger/price.h"
#include "ledger/reports/balances.h"
#include "ledger/sort.h"
#include "text/cp932.h"
#include "text/number.h"

namespace {

using support::CliBook;

// Each command that changes the book, run on one copy of the golden book through the
// command line and on another through the core call the main window makes, leaves both
// directories with the same bytes.
struct SameCase {
    const char* label;
    std::vector<std::string> arguments;
    std::function<void(const ledger::Book&)> window;
};

void PrintTo(const SameCase& c, std::ostream* os) {
    *os << c.label;
}

const text::MonthKey kDecember{QStringLiteral("26"), QStringLiteral("12")};

// The entry form as the main window gathers it after the price field was left.
ledger::EntryForm typed(const char* day, const char* code, const char* item, const char* price,
                        int account, int other = -1, const char* otherName = "") {
    const ledger::PriceReading reading = ledger::readPrice(QString::fromUtf8(price));
    return {.year = "26",
            .month = "12",
            .day = day,
            .item = QString::fromUtf8(item),
            .code = code,
            .price = text::numberToText(reading.value),
            .typedPrice = QString::fromUtf8(price),
            .account = account,
            .other = other,
            .otherName = QString::fromUtf8(otherName)};
}

void registerTyped(const ledger::Book& book, const ledger::EntryForm& form) {
    const ledger::Registration done =
        ledger::registerEntry(book, text::monthOfDate(support::cliToday()), form);
    EXPECT_FALSE(done.beep) << done.message.toStdString();
}

// The selected grid row deleted.
void deleteSelectedRow(const ledger::Book& book, const char* account, int row) {
    ledger::deleteRow(book, {QString::fromUtf8(account), kDecember, row});
}

class CliSameAsWindow : public testing::TestWithParam<SameCase> {};

TEST_P(CliSameAsWindow, LeavesTheSameFiles) {
    CliBook byCommandLine;
    CliBook byWindow;
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments)
        if (argument.starts_with('@'))
            argument = support::goldenPath(QStringLiteral("cli_statements")).toStdString() +
                       argument.substr(1);

    ASSERT_EQ(byCommandLine.run(arguments).status, 0);
    GetParam().window({byWindow.dir.dataDir(byWindow.fs), text::monthOfDate(support::cliToday())});

    EXPECT_EQ(byCommandLine.files(), byWindow.files());
    EXPECT_NE(byCommandLine.files(), CliBook().files());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliSameAsWindow,
    testing::Values(
        SameCase{"Expense",
                 {"add", "18", "食費", "パン", "100*3+200"},
                 [](const ledger::Book& book) {
                     registerTyped(book, typed("18", "2", "パン", "100*3+200", 0));
                 }},
        SameCase{"TransferIn",
                 {"add", "--account", "カード", "--from", "銀行", "1219", "16", "引き出し", "7000"},
                 [](const ledger::Book& book) {
                     registerTyped(book, typed("19", "16", "引き出し", "7000", 2, 1, "銀行"));
                 }},
        SameCase{"DeleteTransfer",
                 {"delete", "銀行", "2612", "1"},
                 [](const ledger::Book& book) { deleteSelectedRow(book, "01", 1); }},
        SameCase{"DeleteCarryOver",
                 {"delete", "0", "2612", "4"},
                 [](const ledger::Book& book) { deleteSelectedRow(book, "00", 4); }},
        SameCase{"Sort",
                 {"sort", "現金", "2612"},
                 [](const ledger::Book& book) {
                     ledger::sortMonth(book.dir, QStringLiteral("00"), kDecember);
                 }},
        SameCase{"RegisterGrandTotal",
                 {"balances", "--register"},
                 [](const ledger::Book& book) {
                     ledger::registerGrandTotal(book.dir, ledger::accountBalances(book.dir).total,
                                                support::cliToday());
                 }},
        // The command line imports a statement as the window's import does.
        SameCase{"ImportTypedByHand",
                 {"import", "csv", "@/bank_cp932.csv", "--account", "銀行", "--date-col", "1",
                  "--item-col", "2", "--amount-col", "3", "--category-col", "4", "--skip-header"},
                 [](const ledger::Book& book) {
                     const QByteArray bytes = support::goldenBytes(
                         QStringLiteral("cli_statements"), QStringLiteral("bank_cp932.csv"));
                     const ledger::StatementPlan plan =
                         ledger::planStatement(book, support::cliToday(), text::decodeCp932(bytes),
                                               {{1, 2, 3, 4, true}, 1, {}});
                     EXPECT_TRUE(ledger::importStatement(book, kDecember, plan));
                 }},
        // As 口座名変更 saves a name added to the list, with the balance asked for it.
        SameCase{"AccountAdded",
                 {"accounts", "add", "郵便", "--balance", "12000"},
                 [](const ledger::Book& book) {
                     ledger::saveAccountEditor(
                         book.dir, ledger::openAccountEditor(book.dir) + QStringLiteral("郵便\r\n"),
                         kDecember, {{3, 12000}});
                 }},
        SameCase{"Adjusted",
                 {"adjust", "カード", "-4500"},
                 [](const ledger::Book& book) {
                     ledger::adjustBalance(book, support::cliToday(), 2, -4500);
                 }}),
    [](const auto& info) { return std::string(info.param.label); });

// A December carry-over that lost 700 yen: the check reports it, and the repair through the
// command line and through the window's call both put the chain back as it was.
TEST(CliRepair, FindsAndMendsABrokenCarryOver) {
    const QByteArray broken = QByteArray("\"1201") + support::kCarryOver + "\",1, 29000\r\n";
    CliBook byCommandLine;
    CliBook byWindow;
    const auto sound = byCommandLine.files();
    for (CliBook* book : {&byCommandLine, &byWindow}) {
        QByteArray december = sound.value(QStringLiteral("G002612.d20"));
        december.replace(0, december.indexOf('\n') + 1, broken);
        book->dir.write(QStringLiteral("G002612.d20"), december);
    }

    const support::CliRun check = byCommandLine.run({"check"});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("繰越が合いません"), std::string::npos) << check.out;
    EXPECT_EQ(byCommandLine.run({"repair"}).status, 0);
    const ledger::Book window{byWindow.dir.dataDir(byWindow.fs),
                              text::monthOfDate(support::cliToday())};
    EXPECT_TRUE(ledger::repairBook(window, ledger::checkBook(window.dir, window.current)));

    EXPECT_EQ(byCommandLine.files(), sound);
    EXPECT_EQ(byWindow.files(), sound);
    EXPECT_EQ(byCommandLine.run({"check"}).out, "繰越と残高は合っています\n");
}

// An entry whose day was typed as one digit by hand ("121給料") sorts into the middle of the
// month: the check names it and exits 1, the carry-overs agreeing all the same.
TEST(CliCheck, NamesAnEntryWhoseDayIsNotTwoDigits) {
    CliBook book;
    QByteArray december = book.files().value(QStringLiteral("G002612.d20"));
    december += text::encodeCp932(QStringLiteral("\"121給料\",1, 0\r\n")).value();
    book.dir.write(QStringLiteral("G002612.d20"), december);
    const support::CliRun check = book.run({"check"});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(
        check.out,
        "繰越と残高は合っています\n口座00 2612 「121給料」: 日が01から31の2桁ではありません\n");
}

}  // namespace
