#include "ledger/import/statement_import.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/faulty_file_system.h"
#include "support/golden.h"
#include "support/temp_data_dir.h"

namespace {

const text::MonthKey kToday{QStringLiteral("26"), QStringLiteral("12")};

QMap<QString, QByteArray> filesOf(const support::TempDataDir& dir) {
    QMap<QString, QByteArray> files;
    for (const QString& name : dir.entries()) files[name] = dir.read(name).value_or("(dir)");
    return files;
}

// Rows of November and December of the cash account: booking them rewrites November,
// December and the balance file several times.
ledger::StatementPlan planOn(const store::DataDir& dir) {
    const QString statement =
        QStringLiteral("2026/11/20,米,\"2,000\"\r\n2026/12/18,パン,300\r\n2026/11/25,牛乳,200\r\n");
    return ledger::planStatement(dir, kToday, statement, {1, 2, 3, 0, QStringLiteral("食費")}, 0);
}

// Whichever write fails, the book keeps the bytes it had.
TEST(ImportStatement, AFailedWriteLeavesTheBookAsItWas) {
    support::TempDataDir counted;
    ASSERT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), counted.prefix()));
    support::FaultyFileSystem counting;
    const ledger::StatementPlan plan = planOn(counted.dataDir(counting));
    ASSERT_TRUE(plan.problems.empty());
    ASSERT_TRUE(ledger::importStatement({counted.dataDir(counting), kToday}, kToday, plan.rows));
    const int writes = counting.writes();
    ASSERT_GT(writes, 6);

    for (int failing = 1; failing <= writes; ++failing) {
        support::TempDataDir book;
        ASSERT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), book.prefix()));
        const auto before = filesOf(book);
        support::FaultyFileSystem faulty(failing);
        const store::Status imported = ledger::importStatement(
            {book.dataDir(faulty), kToday}, kToday, planOn(book.dataDir(faulty)).rows);
        EXPECT_FALSE(imported) << "write " << failing;
        EXPECT_EQ(filesOf(book), before) << "write " << failing;
    }
}

// The rows the entry form would refuse are found before anything is written.
TEST(PlanStatement, RefusesWhatRegisteringWould) {
    support::TempDataDir book;
    ASSERT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), book.prefix()));
    store::PosixFileSystem fs;
    const ledger::StatementPlan plan = ledger::planStatement(
        book.dataDir(fs), kToday,
        QStringLiteral("2027/01/05,パン,100,2\n2026/12/05,\"a\"\"b\",100,2\n"
                       "2026/12/05,𠮷野家,100,2\n2026/12/05,,100,2\n1989/12/05,米,100,2\n"
                       "2026/12/05,米\n2026/12/05,米,199,99\n"),
        {1, 2, 3, 4, {}, false}, 0);
    std::vector<QString> reasons;
    for (const auto& problem : plan.problems)
        reasons.push_back(QString::number(problem.line) + u' ' + problem.reason);
    EXPECT_EQ(reasons, (std::vector<QString>{
                           "1 入力は、今月か前の月の分のみです", "2 「\"」は使えない文字です",
                           "3 「𠮷」は使えない文字です", "4 品目がありません",
                           "5 日付「1989/12/05」は1990年から2089年までです", "6 3列目がありません",
                           "7 項目「99」がありません（1から16の番号か名前）"}));
    EXPECT_TRUE(plan.rows.empty());
}

}  // namespace
