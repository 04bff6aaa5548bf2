#include "ledger/import/statement_import.h"

#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "ledger/import/statement_format.h"
#include "ledger/import/statement_table.h"
#include "ledger/reports/entry_export.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "support/faulty_file_system.h"
#include "support/golden.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"
#include "text/cp932.h"

namespace {

const QDate kToday{2026, 12, 20};
const text::MonthKey kMonth{QStringLiteral("26"), QStringLiteral("12")};

QString statementText(const char* fixture) {
    const QByteArray bytes =
        support::goldenBytes(QStringLiteral("statements"), QString::fromUtf8(fixture));
    return ledger::decodeStatement(bytes, ledger::StatementEncoding::Detect).value_or(QString());
}

// The golden book: cash (現金, 0) with November and December, the bank (銀行, 1) and the card
// (カード, 2) in December.
class StatementBook {
public:
    StatementBook() {
        EXPECT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), dir_.prefix()));
    }

    ledger::Book book() { return {dir_.dataDir(fs_), kMonth}; }

    ledger::StatementPlan plan(const char* fixture, std::optional<int> account) {
        return ledger::planStatement(book(), kToday, statementText(fixture), {{}, account, {}});
    }

    store::Status import(const ledger::StatementPlan& plan) {
        return ledger::importStatement(book(), kMonth, plan).status;
    }

    std::map<int, double> balances() {
        std::map<int, double> balances;
        for (int account = 0; account <= 2; ++account)
            balances[account] =
                store::readBalance(book().dir, store::accountCode(account)).value_or(0);
        return balances;
    }

    // The entry lines of every month file, carry-over lines left out, as "account line".
    QStringList entryLines() {
        QStringList lines;
        for (const QString& name : QDir(dir_.prefix()).entryList({"G*"}, QDir::Files))
            for (const store::Entry& entry : store::decodedEntries(*dir_.read(name)))
                if (!entry.isCarryOver())
                    lines.append(name.mid(1, 2) + u' ' + store::entryLine(entry).trimmed());
        lines.sort();
        return lines;
    }

    support::TempDataDir& dir() { return dir_; }

private:
    support::TempDataDir dir_;
    store::PosixFileSystem fs_;
};

QStringList added(const QStringList& before, QStringList after) {
    for (const QString& line : before) after.removeOne(line);
    return after;
}

struct StatementCase {
    const char* label;
    const char* fixture;
    std::optional<int> account;  // nothing: the accounts the rows name
    std::map<int, double> change;
    std::vector<const char*> lines;  // the entry lines added, sorted
    int skipped = 0;
};

void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.label;
}

class StatementFixture : public testing::TestWithParam<StatementCase> {};

// Each kind of statement moves the balances by what it says, in the right direction, with
// the lines it must give; the same file again books nothing.
TEST_P(StatementFixture, BooksEachRowOnceInItsDirection) {
    const StatementCase& c = GetParam();
    StatementBook book;
    const auto balancesBefore = book.balances();
    const QStringList linesBefore = book.entryLines();

    const ledger::StatementPlan plan = book.plan(c.fixture, c.account);
    ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason.toStdString();
    EXPECT_EQ(plan.count(ledger::PlannedRow::Status::Skipped), c.skipped);
    ASSERT_TRUE(book.import(plan));

    std::map<int, double> change;
    for (const auto& [account, balance] : book.balances())
        if (balance != balancesBefore.at(account))
            change[account] = balance - balancesBefore.at(account);
    EXPECT_EQ(change, c.change);
    QStringList expected;
    for (const char* line : c.lines) expected.append(QString::fromUtf8(line));
    EXPECT_EQ(added(linesBefore, book.entryLines()), expected);

    const auto balancesOnce = book.balances();
    const QStringList linesOnce = book.entryLines();
    const ledger::StatementPlan again = book.plan(c.fixture, c.account);
    EXPECT_EQ(again.count(ledger::PlannedRow::Status::Booked), 0);
    EXPECT_EQ(again.count(ledger::PlannedRow::Status::AlreadyBooked),
              plan.count(ledger::PlannedRow::Status::Booked));
    ASSERT_TRUE(book.import(again));
    EXPECT_EQ(book.balances(), balancesOnce);
    EXPECT_EQ(book.entryLines(), linesOnce);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StatementFixture,
    testing::Values(
        StatementCase{
            "CardWithHeaderRefundIsMoneyIn",
            "card_header_cp932.csv",
            2,
            {{2, -4970}},
            {"02 \"1205ｾﾌﾞﾝｲﾚﾌﾞﾝ\",14,1980", "02 \"1208ＡＭＡＺＯＮ．ＣＯ．ＪＰ\",14,3200",
             "02 \"1211東京メトロ\",1,210"}},
        // A holder line, a continuation, a note, a total, and a cancellation section whose
        // row is a refund; the item list files パン under 食費.
        StatementCase{"CardWithoutHeader",
                      "card_no_header_cp932.csv",
                      2,
                      {{2, -480}},
                      {"02 \"1203パン\",2,480", "02 \"1206ＡＭＡＺＯＮ　ＵＳ\",14,2500",
                       "02 \"1207ＡＭＡＺＯＮ　ＵＳ\",1,2500"},
                      5},
        // Account lines before the header, newest first, a running balance, and a row whose
        // text would be taken for a carry-over line.
        StatementCase{"BankOutAndInColumns",
                      "bank_in_out_cp932.csv",
                      1,
                      {{1, 246000}},
                      {"01 \"1125前月繰越分\",1,1000", "01 \"1205ﾃﾞﾝｷﾀﾞｲ\",14,5000",
                       "01 \"1210ｷﾕｳﾖ\",1,250000"}},
        StatementCase{"BankSignedPlusIsMoneyIn",
                      "bank_signed_utf8.csv",
                      1,
                      {{1, 60}},
                      {"01 \"1201ﾌﾘｺﾐ ﾀﾅｶ\",1,100", "01 \"1202ATM\",14,40"}},
        StatementCase{"BankEraDates",
                      "bank_era_cp932.csv",
                      1,
                      {{1, -2000}},
                      {"01 \"1201ＡＴＭ\",14,3000", "01 \"1202振替\",1,1000"}},
        // Salary is income, spending spending; rows not counted and a transfer without its
        // other half are skipped; the two rows of a transfer are one transfer; each row to the
        // account it names.
        StatementCase{
            "AppFlaggedRowsToTheirAccounts",
            "app_flagged_utf8_bom.csv",
            std::nullopt,
            {{0, -3000}, {1, 242000}, {2, 8000}},
            {"00 \"1214スーパー\",2,3000", "01 \"1215給料\",1,250000",
             "01 \"1216カード引落>カード\",15,8000", "02 \"1216カード引落<銀行\",16,8000"},
            3},
        StatementCase{"AppMethodTransferBothHalves",
                      "app_method_utf8.csv",
                      std::nullopt,
                      {{0, 9802}, {1, 240000}},
                      {"00 \"1201牛乳\",2,198", "00 \"1203振替<銀行\",16,10000",
                       "01 \"1202給与\",1,250000", "01 \"1203振替>現金\",15,10000"},
                      2},
        StatementCase{"AppMethodIntoOneAccount",
                      "app_method_utf8.csv",
                      0,
                      {{0, -198 + 250000 + 10000}, {1, -10000}},
                      {"00 \"1201牛乳\",2,198", "00 \"1202給与\",1,250000",
                       "00 \"1203振替<銀行\",16,10000", "01 \"1203振替>現金\",15,10000"},
                      2},
        // The book's own export lists both halves of a transfer: each is booked once.
        StatementCase{"BookExport",
                      "book_export_utf8_bom.csv",
                      std::nullopt,
                      {{0, -5300}, {1, 205000}},
                      {"00 \"1201パン,牛乳\",2,300", "00 \"1203預け入れ>銀行\",15,5000",
                       "01 \"1202給料\",1,200000", "01 \"1203預け入れ<現金\",16,5000"}},
        // 12/10 is this year's; two equal coffees are two entries; 11/30 goes into November.
        StatementCase{"DatesWithoutYear",
                      "yearless_cp932.csv",
                      0,
                      {{0, -2000}},
                      {"00 \"1130書店\",14,1200", "00 \"1210コーヒー\",14,400",
                       "00 \"1210コーヒー\",14,400"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct RefusedCase {
    const char* label;
    const char* fixture;
    std::optional<int> account;
    const char* problem;  // "line reason"
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.label;
}

class StatementRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(StatementRefused, NamesTheProblemAndBooksNothing) {
    const RefusedCase& c = GetParam();
    StatementBook book;
    const ledger::StatementPlan plan = book.plan(c.fixture, c.account);
    ASSERT_FALSE(plan.problems.empty());
    const auto& problem = plan.problems.front();
    EXPECT_EQ(QString::number(problem.line) + u' ' + problem.reason, QString::fromUtf8(c.problem));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatementRefused,
    testing::Values(
        RefusedCase{"UnknownLayoutNamesTheOptions", "unknown_layout.csv", 0,
                    "0 明細の形式がわかりません。--date-col、--item-col、--amount-col "
                    "で日付・品目・金額の列を指定してください（見出しの行があれば --skip-header "
                    "も）"},
        RefusedCase{"AccountTheBookLacks", "unknown_account_utf8.csv", std::nullopt,
                    "2 口座「楽天銀行」がありません"},
        RefusedCase{"NoAccountForACard", "card_header_cp932.csv", std::nullopt,
                    "0 記録する口座を指定してください（--account）"}),
    [](const auto& info) { return std::string(info.param.label); });

// A statement that overlaps the last one books only its new rows, counting equal rows.
TEST(ImportStatement, AnOverlappingStatementBooksOnlyTheNewRows) {
    StatementBook book;
    const auto plan = [&](const char* rows) {
        return ledger::planStatement(
            book.book(), kToday,
            QStringLiteral("ご利用日,ご利用店名,ご利用金額\n") + QString::fromUtf8(rows),
            {{}, 0, {}});
    };
    ASSERT_TRUE(book.import(plan("2026/12/10,コーヒー,400\n2026/12/11,パン,150\n")));
    const ledger::StatementPlan next = plan(
        "2026/12/10,コーヒー,400\n2026/12/10,コーヒー,400\n2026/12/11,パン,150\n"
        "2026/12/12,米,2000\n");
    std::vector<ledger::PlannedRow::Status> statuses;
    for (const ledger::PlannedRow& row : next.rows) statuses.push_back(row.status);
    using S = ledger::PlannedRow::Status;
    EXPECT_EQ(statuses, (std::vector<S>{S::AlreadyBooked, S::Booked, S::AlreadyBooked, S::Booked}));
    ASSERT_TRUE(book.import(next));
    EXPECT_EQ(book.balances().at(0), 22300 - 400 * 2 - 150 - 2000);
}

// A category changed before booking leaves the row the same row for the next import.
TEST(ImportStatement, AChangedCategoryIsStillTheRowBooked) {
    StatementBook book;
    ledger::StatementPlan plan = book.plan("bank_signed_utf8.csv", 1);
    ASSERT_TRUE(ledger::changeCategory(plan, 1, 1));  // ATM taken as income
    EXPECT_FALSE(ledger::changeCategory(plan, 1, 15));
    ASSERT_TRUE(book.import(plan));
    EXPECT_EQ(book.balances().at(1), 105000 + 100 + 40);
    EXPECT_EQ(book.plan("bank_signed_utf8.csv", 1).count(ledger::PlannedRow::Status::Booked), 0);
}

// The book's own export read back into a book without entries gives each account the
// balance its entries sum to: the golden book's first months carry 10000 (現金) and 100000
// (銀行) in, which are no entries.
TEST(ImportStatement, TheBooksOwnExportImportsIntoAnEmptyBook) {
    for (const auto encoding : {ledger::CsvEncoding::Utf8WithBom, ledger::CsvEncoding::Cp932}) {
        StatementBook source;
        const QString exported = source.dir().path(QStringLiteral("entries.csv"));
        ASSERT_TRUE(
            ledger::exportEntryCsv(source.book().dir, std::nullopt, exported, encoding).status);
        support::TempDataDir empty;
        for (const char* list : {"menuna.dat", "口座名.dat"})
            empty.write(QString::fromUtf8(list), *source.dir().read(QString::fromUtf8(list)));
        store::PosixFileSystem fs;
        const ledger::Book book{empty.dataDir(fs), kMonth};
        const ledger::StatementPlan plan = ledger::planStatementFile(book, kToday, exported, {});
        ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason.toStdString();
        EXPECT_EQ(plan.kind, ledger::StatementKind::BookExport);
        EXPECT_EQ(plan.count(ledger::PlannedRow::Status::Booked), int(plan.rows.size()));
        ASSERT_TRUE(ledger::importStatement(book, kMonth, plan));
        EXPECT_EQ(store::readBalance(book.dir, QStringLiteral("00")), 22300 - 10000);
        EXPECT_EQ(store::readBalance(book.dir, QStringLiteral("01")), 105000 - 100000);
    }
}

// The record is a book file of its own, CP932 with CR LF, one line a row booked.
TEST(ImportStatement, RecordsWhatItBooked) {
    StatementBook book;
    ASSERT_TRUE(book.import(book.plan("bank_signed_utf8.csv", 1)));
    EXPECT_EQ(book.dir().read(QStringLiteral("取込記録.dat")),
              text::encodeCp932(QStringLiteral("01,20261201,100,\"ﾌﾘｺﾐ ﾀﾅｶ\"\r\n"
                                               "01,20261202,-40,\"ATM\"\r\n")));
}

QMap<QString, QByteArray> filesOf(const support::TempDataDir& dir) {
    QMap<QString, QByteArray> files;
    for (const QString& name : dir.entries()) files[name] = dir.read(name).value_or("(dir)");
    return files;
}

// Whichever write fails, the book keeps the bytes it had: the import is one change.
TEST(ImportStatement, AFailedWriteLeavesTheBookAsItWas) {
    const char* fixture = "app_method_utf8.csv";
    support::TempDataDir counted;
    ASSERT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), counted.prefix()));
    support::FaultyFileSystem counting;
    const ledger::Book countedBook{counted.dataDir(counting), kMonth};
    const auto plan = ledger::planStatement(countedBook, kToday, statementText(fixture), {});
    ASSERT_TRUE(plan.problems.empty());
    ASSERT_TRUE(ledger::importStatement(countedBook, kMonth, plan));
    const int writes = counting.writes();
    ASSERT_GT(writes, 4);

    for (int failing = 1; failing <= writes; ++failing) {
        support::TempDataDir dir;
        ASSERT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), dir.prefix()));
        const auto before = filesOf(dir);
        support::FaultyFileSystem faulty(failing);
        const ledger::Book book{dir.dataDir(faulty), kMonth};
        const store::Status imported =
            ledger::importStatement(book, kMonth,
                                    ledger::planStatement(book, kToday, statementText(fixture), {}))
                .status;
        EXPECT_FALSE(imported) << "write " << failing;
        EXPECT_EQ(filesOf(dir), before) << "write " << failing;
    }
}

// The preview shows what will be booked and why a row will not be.
TEST(StatementTable, ShowsEveryRowAsItWillBeBooked) {
    StatementBook book;
    std::vector<QString> rows;
    for (const QStringList& cells :
         ledger::statementTable(book.book().dir, book.plan("app_method_utf8.csv", std::nullopt)))
        rows.push_back(cells.join(u'|'));
    EXPECT_EQ(rows, (std::vector<QString>{
                        "2|2026/12/01|牛乳|食費|198||現金|", "3|2026/12/02|給与|収入||250000|銀行|",
                        "4|2026/12/03|振替|口座へ移動|10000||銀行>現金|",
                        "5|2026/12/04|振替|口座へ移動|5000||銀行|取り込まない: "
                        "振替（口座「証券口座」は帳簿にありません）",
                        "6|2026/12/05|ティッシュ|||||取り込まない: 集計に含めない"}));
}

}  // namespace
