/*
 * Covers the two steps of a start: opening the cash balance, which on a first run creates zero
 * balances, and opening a new month, which writes a carry-over line for each account that has a
 * balance file. Most tests work in real temporary directories through a file system that counts
 * writes and can fail a chosen one. An in-memory directory stands in where a file must exist but
 * be unreadable. Results are checked by file content and often by the whole directory listing, so
 * a stray file fails the test too.
 */
#include "ledger/startup_files.h"

#include <gtest/gtest.h>

#include "support/cp932_bytes.h"
#include "support/faulty_file_system.h"
#include "support/memory_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::carryLine;

class StartupFilesTest : public ::testing::Test {
protected:
    // This file is present before each fixture test, so it also appears in the directory listings.
    StartupFilesTest() { data.write("menuna.dat", "food,rice\r\n"); }

    store::DataDir dir() { return data.dataDir(fs); }
    static QString accounts() { return u"口座名.dat"_qs; }

    support::TempDataDir data;
    // Built without a number it fails no write and only counts them. Files the tests prepare
    // through data do not pass through it and are not counted.
    support::FaultyFileSystem fs;
};

TEST_F(StartupFilesTest, FirstRunWritesAZeroBalancePerAccount) {
    const struct {
        const char* name;
        // No value means the file does not exist, while an empty QByteArray is an existing file
        // without content. Both lead to the cash account alone.
        std::optional<QByteArray> accountList;
        QStringList created;
    } cases[] = {
        {"no account list", std::nullopt, {"Z00"}},
        {"empty account list", QByteArray(), {"Z00"}},
        {"three accounts",
         support::cp932("bank\r\n郵便\r\ncard\r\n"),
         {"Z00", "Z01", "Z02", "Z03"}},
    };
    for (const auto& c : cases) {
        // Each case needs its own directory: a Z00 left by the case before would end the first
        // run.
        support::TempDataDir fresh;
        fresh.write("menuna.dat", "food,rice\r\n");
        QStringList expected{"menuna.dat"};
        if (c.accountList) {
            fresh.write(accounts(), *c.accountList);
            expected << accounts();
        }
        expected << c.created;
        // The names must stand in the order entries() lists them.
        expected.sort();

        const FirstRun run = openCashBalance(fresh.dataDir(fs));
        EXPECT_TRUE(run.status.ok) << c.name;
        EXPECT_EQ(run.cashBalance, 0) << c.name;
        EXPECT_EQ(fresh.entries(), expected) << c.name;
        // Cash is account 00 and is not in the list, so the listed accounts count from 1: three
        // names give Z01 to Z03.
        for (const QString& name : c.created) {
            EXPECT_EQ(fresh.read(name), QByteArray(" 0 \r\n"))
                << c.name << ' ' << name.toStdString();
        }
    }
}

TEST_F(StartupFilesTest, ExistingCashBalanceIsReadAndNothingWritten) {
    data.write("Z00", " 1200 \r\n");
    data.write(accounts(), "bank\r\n");
    const FirstRun run = openCashBalance(dir());
    EXPECT_TRUE(run.status.ok);
    EXPECT_EQ(run.cashBalance, 1200);
    // The list names an account without a Z01, but with Z00 present the missing balance is not
    // created.
    EXPECT_EQ(fs.writes(), 0);
}

// Only a "Z00" that does not exist means a first run.
TEST(StartupUnreadableCash, IsReportedAndWritesNothing) {
    support::MemoryDataDir data;
    data.file("Z00") = " 500 \r\n";
    data.file("Z01") = " 700 \r\n";
    data.file("口座名.dat") = "bank\r\ncard\r\n";
    data.fs.unreadable.insert(data.dir.path("Z00"));
    // Taken for a first run, this book could get zeros in place of 500 and 700, so the whole map
    // is compared.
    const auto before = data.fs.files;
    const FirstRun run = openCashBalance(data.dir);
    EXPECT_FALSE(run.status.ok);
    EXPECT_TRUE(run.status.message.contains(u"Z00"));
    EXPECT_EQ(data.fs.files, before);
}

TEST_F(StartupFilesTest, NewMonthOpensEveryAccountWithABalanceFile) {
    // There is no account list here: the balance files alone decide which accounts are opened.
    // Numbers without one, such as 03, get no month file.
    data.write("Z00", " 1200 \r\n");
    data.write("Z01", " 300 \r\n");
    data.write("Z02", "-50 \r\n");
    data.write("Z32", " 7 \r\n");
    data.write("Z33", " 9 \r\n");  // beyond the highest account
    // The extra entry after the carry-over line would be lost if this month file were written
    // anew.
    const QByteArray kept = carryLine("04", " 300") + "\"0402a\",3,100\r\n";
    data.write("G010304.d20", kept);

    const NewMonth result = startNewMonth(dir(), {"03", "04"});
    EXPECT_TRUE(result.status.ok);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.cashBalance, 1200);
    EXPECT_EQ(data.read("G000304.d20"), carryLine("04", " 1200"));
    EXPECT_EQ(data.read("G010304.d20"), kept);
    // The minus takes the place of the leading space, so the amount is -50 and not " -50".
    EXPECT_EQ(data.read("G020304.d20"), carryLine("04", "-50"));
    EXPECT_EQ(data.read("G320304.d20"), carryLine("04", " 7"));
    EXPECT_EQ(data.entries(),
              (QStringList{"G000304.d20", "G010304.d20", "G020304.d20", "G320304.d20", "Z00", "Z01",
                           "Z02", "Z32", "Z33", "menuna.dat"}));
}

TEST_F(StartupFilesTest, NewMonthWithoutCashBalanceStartsAtZero) {
    const NewMonth result = startNewMonth(dir(), {"03", "04"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.cashBalance, 0);
    EXPECT_EQ(data.read("G000304.d20"), carryLine("04", " 0"));
}

// A start that ended after the cash file is completed by the next one.
TEST_F(StartupFilesTest, ExistingCashMonthStillCompletesTheAccounts) {
    for (const char* cashFile : {"G000304.d20", "G000304.D20"}) {
        support::TempDataDir fresh;
        fresh.write("Z00", " 1200 \r\n");
        fresh.write("Z01", " 300 \r\n");
        fresh.write("Z02", " 5 \r\n");
        // This is no valid month line, so any rewriting of the file would show.
        fresh.write("G020304.d20", "kept");
        fresh.write(cashFile, carryLine("04", " 1200"));
        const NewMonth result = startNewMonth(fresh.dataDir(fs), {"03", "04"});
        EXPECT_TRUE(result.status.ok) << cashFile;
        // started tells whether the cash month was opened by this call; it stays false although
        // account 01 still gets its file.
        EXPECT_FALSE(result.started) << cashFile;
        EXPECT_EQ(fresh.read(cashFile), carryLine("04", " 1200"));
        EXPECT_EQ(fresh.read("G010304.d20"), carryLine("04", " 300"));
        EXPECT_EQ(fresh.read("G020304.d20"), QByteArray("kept"));
    }
}

TEST_F(StartupFilesTest, NewMonthStopsAtAFailedWrite) {
    data.write("Z00", " 1200 \r\n");
    data.write("Z01", " 300 \r\n");
    data.write("Z02", " 400 \r\n");
    // The second write fails. The failed attempt is counted too, so a count of 2 shows that
    // nothing was tried after it.
    support::FaultyFileSystem failing(2);
    const NewMonth result = startNewMonth(data.dataDir(failing), {"03", "04"});
    EXPECT_FALSE(result.status.ok);
    EXPECT_EQ(failing.writes(), 2);
    EXPECT_EQ(data.read("G020304.d20"), std::nullopt);
}

}  // namespace
}  // namespace ledger
