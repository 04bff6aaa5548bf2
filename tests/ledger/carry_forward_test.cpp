/*
 * Checks how a change in one account's month file moves through the later months: each gets the
 * previous closing balance as its carry-over amount, and the current month's closing balance goes
 * to the account's balance file. The cases write raw bytes into a temporary directory, run the
 * ledger functions through a FaultyFileSystem over it, and compare the bytes left behind. That
 * file system counts writes and can be told to fail, which shows where work stops. In the figures,
 * codes 1 and 16 add to a balance and code 3 deducts.
 */
#include "ledger/carry_forward.h"

#include <gtest/gtest.h>

#include "store/balance_file.h"
#include "support/cp932_bytes.h"
#include "support/faulty_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::carryLine;
using support::cp932;

// Set-up through data.write goes past fs, so fs.writes() counts just the writes of the code under
// test. A test that needs a failing write passes data.dataDir a FaultyFileSystem of its own over
// the same directory.
class CarryForwardTest : public ::testing::Test {
protected:
    store::DataDir dir() { return data.dataDir(fs); }
    Book book(const text::MonthKey& current) { return {dir(), current}; }

    support::TempDataDir data;
    support::FaultyFileSystem fs;
};

// The last argument is the balance to fall back on when the month has no file, so 42 comes back
// unchanged. Once the file exists, its carry-over line takes that place: 100 - 30 = 70. An
// unreadable file gives nullopt and must stay distinct from a missing one, or a made-up balance
// would be carried on.
TEST_F(CarryForwardTest, ClosingBalanceOfMissingOrUnreadableMonth) {
    EXPECT_EQ(monthClosingBalance(dir(), "00", {"96", "03"}, 42), 42);
    data.write("G009603.d20", carryLine("03", " 100") + "\"0302a\",3,30\r\n");
    EXPECT_EQ(monthClosingBalance(dir(), "00", {"96", "03"}, 42), 70);
    fs.failReadsOf(data.path("G009603.d20"));
    EXPECT_EQ(monthClosingBalance(dir(), "00", {"96", "03"}, 42), std::nullopt);
}

TEST_F(CarryForwardTest, RewriteCreatesAMissingMonth) {
    ASSERT_TRUE(carryOverRewrite(dir(), "00", {"96", "03"}, 5000));
    EXPECT_EQ(data.read("G009603.d20"), carryLine("03", " 5000"));
    EXPECT_EQ(data.entries(), QStringList{"G009603.d20"});
}

// Only the carry-over lines change; every other line keeps its bytes, whatever its form.
TEST_F(CarryForwardTest, RewriteKeepsEntriesAndReplacesEveryCarryOver) {
    // The form of a rewritten line depends on its fields. A bare head such as 繰越 comes back in
    // quotes, while one with a quote inside stays bare, and the code field "1,0" keeps its quotes
    // so that its comma does not split it. The amount has a leading blank where a negative one has
    // its sign.
    const struct {
        const char* name;
        QByteArray before;
        double balance;
        QByteArray after;
    } cases[] = {
        {"no carry-over line", "0305x , 3 ,1500\r\n\"0306y\",16, 20", 999,
         "0305x , 3 ,1500\r\n\"0306y\",16, 20"},
        {"rewritten carry-over reads back as the same fields",
         cp932("0301a\"b繰越,1,5\r\n\"0301繰越\",\"1,0\",5\r\n"), 7,
         cp932("0301a\"b繰越,1, 7\r\n\"0301繰越\",\"1,0\", 7\r\n")},
        {"quote inside an unquoted head", "0305a\"b,3,10\r\n", 1, "0305a\"b,3,10\r\n"},
        {"quoted amount with a comma", carryLine("03", " 1") + "\"0305a\",3,\"1,500\"\r\n", 2,
         carryLine("03", " 2") + "\"0305a\",3,\"1,500\"\r\n"},
        {"lone CR and LF line ends", carryLine("03", " 1") + "\"0305a\",3,1\r\"0306b\",3,2\n", 5,
         carryLine("03", " 5") + "\"0305a\",3,1\r\"0306b\",3,2\n"},
        {"carry-over replaced", carryLine("03", " 100") + "\"0302a\",3,50\r\n", 7000,
         carryLine("03", " 7000") + "\"0302a\",3,50\r\n"},
        {"negative balance", carryLine("03", " 100"), -300, carryLine("03", "-300")},
        {"every carry-over line",
         carryLine("03", " 1") + "\"0315a\",3,5\r\n" + carryLine("03", " 2"), 12,
         carryLine("03", " 12") + "\"0315a\",3,5\r\n" + carryLine("03", " 12")},
        // 表 ends in the byte of a backslash, and 0x80 begins no character.
        {"bytes of other heads kept", carryLine("03", " 1") + "\"0305\x95\x5c\x80\",3,5\r\n", 0,
         carryLine("03", " 0") + "\"0305\x95\x5c\x80\",3,5\r\n"},
        {"word at the start of the file and of a line", cp932("繰越,1,5\r\n繰越,1,6\r\n"), 7,
         cp932("\"繰越\",1, 7\r\n\"繰越\",1, 7\r\n")},
        // z is the word's last byte, and ホ ends in it too.
        {"z and ホ before the word", cp932("z,3,5\r\n\"0301zホ繰越\",1,5\r\n"), 7,
         cp932("z,3,5\r\n\"0301zホ繰越\",1, 7\r\n")},
        {"empty file stays empty", "", 10, ""},
    };
    for (const auto& c : cases) {
        data.write("G009603.d20", c.before);
        ASSERT_TRUE(carryOverRewrite(dir(), "00", {"96", "03"}, c.balance)) << c.name;
        EXPECT_EQ(data.read("G009603.d20"), c.after) << c.name;
    }
}

// A rewrite must go to the name found on disk. Where file names are case-sensitive, writing
// G019603.d20 instead would leave two files for one month, which the check of the entries would
// show.
TEST_F(CarryForwardTest, RewriteKeepsTheUpperCaseFileName) {
    data.write("G019603.D20", carryLine("03", " 1"));
    ASSERT_TRUE(carryOverRewrite(dir(), "01", {"96", "03"}, 2));
    EXPECT_EQ(data.read("G019603.D20"), carryLine("03", " 2"));
    EXPECT_EQ(data.entries(), QStringList{"G019603.D20"});
}

TEST_F(CarryForwardTest, FailedRewriteKeepsTheOldBytes) {
    const QByteArray old = carryLine("03", " 100") + "\"0302a\",3,50\r\n";
    data.write("G009603.d20", old);
    support::FaultyFileSystem failing(1);
    EXPECT_FALSE(carryOverRewrite(data.dataDir(failing), "00", {"96", "03"}, 7000).ok);
    EXPECT_EQ(data.read("G009603.d20"), old);

    fs.failReadsOf(data.path("G009603.d20"));
    EXPECT_FALSE(carryOverRewrite(dir(), "00", {"96", "03"}, 7000).ok);
    // After a failed read nothing may be written: the entries to keep are unknown, and a file made
    // of the carry-over line alone would lose them.
    EXPECT_EQ(fs.writes(), 0);
    EXPECT_EQ(data.read("G009603.d20"), old);
}

// January closes at 1000 - 200 = 800, which replaces February's 1; February closes at 800 - 100 =
// 700, which replaces March's 1; March closes at 700 + 50 = 750, which goes to Z00. January, where
// the carry starts, keeps its own carry-over amount.
TEST_F(CarryForwardTest, CarriesThroughTheFollowingMonthsToTheBalance) {
    data.write("G009601.d20", carryLine("01", " 1000") + "\"0105a\",3,200\r\n");
    data.write("G009602.d20", carryLine("02", " 1") + "\"0205b\",3,100\r\n");
    data.write("G009603.d20", carryLine("03", " 1") + "\"0302c\",16,50\r\n");
    data.write("G009604.d20", carryLine("04", " 1"));  // after the current month
    ASSERT_TRUE(carryForward(book({"96", "03"}), "00", {"96", "01"}));
    EXPECT_EQ(data.read("G009601.d20"), carryLine("01", " 1000") + "\"0105a\",3,200\r\n");
    EXPECT_EQ(data.read("G009602.d20"), carryLine("02", " 800") + "\"0205b\",3,100\r\n");
    EXPECT_EQ(data.read("G009603.d20"), carryLine("03", " 700") + "\"0302c\",16,50\r\n");
    EXPECT_EQ(data.read("G009604.d20"), carryLine("04", " 1"));
    EXPECT_EQ(data.read("Z00"), QByteArray(" 750 \r\n"));
}

// Each carry-over line counts with its new amount in the balance carried on, wherever it
// stands; a line of two records is no carry-over line and keeps its amount.
TEST_F(CarryForwardTest, EveryRewrittenCarryOverCountsWithItsNewAmount) {
    data.write("G009601.d20", carryLine("01", " 1000"));
    // Both carry-over lines become 1000, the entry with an empty amount counts as 0, and the last
    // line, whose six fields make two records, stays as written.
    data.write("G009602.d20", carryLine("02", " 1") + "\"0205b\",3,100\r\n" +
                                  carryLine("02", " 2") +
                                  cp932("\"0206c\",3,\r\n\"0201繰越\",1,7,\"x\",3,1\r\n"));
    data.write("G009603.d20", carryLine("03", " 1"));
    ASSERT_TRUE(carryForward(book({"96", "03"}), "00", {"96", "01"}));
    // 1000 - 100 + 1000 - 0, then 7 and -1 from the line of two records.
    EXPECT_EQ(data.read("G009603.d20"), carryLine("03", " 1906"));
}

// The balance carried on is the one the month's text gives, whatever bytes stand next to the
// delimiters.
TEST_F(CarryForwardTest, TheBalanceCarriedIsTheOneTheMonthsTextGives) {
    // The cases name no expected balance: what counts is that carrying forward and reading the
    // month afresh agree, whatever either makes of such text.
    const struct {
        const char* name;
        QByteArray lines;
    } cases[] = {
        // Bytes spelled out where a case is about them: lead bytes next to a delimiter, a
        // character boundary that the bytes of 繰越 do not start on, bytes CP932 has no
        // character for.
        {"lead byte before the closing quote", "\"0305\x81\",3,100\r\n"},
        {"lead byte before a comma", "0305\x88,3,100\r\n"},
        {"full-width digits", cp932("\"0305a\",3,１０\r\n")},
        {"word bytes across characters", "\"0305\x81\x8c\x4a\x89\x7a\",1,40\r\n"},
        {"long amount", "\"0305b\",3,       000000000000000000000000000012.5\r\n"},
        {"invalid byte in the code", "\"0305c\",\x80\x33,5\r\n\"0306c\",\xfd,6\r\n"},
        {"blanks, tabs and a lone CR", "\t\"0306d\" ,\t16 , 7 \r\"0307e\",3,\"1,5\"\n"},
        {"record cut short", "\"0305f\",3,9\r\n\"0306g\",3"},
    };
    // Starting at February, which closes at 1000, makes March a rewritten month, so its text goes
    // through the rewrite and the sum in one run.
    for (const auto& c : cases) {
        data.write("G009602.d20", carryLine("02", " 1000"));
        data.write("G009603.d20", carryLine("03", " 1") + c.lines);
        ASSERT_TRUE(carryForward(book({"96", "03"}), "00", {"96", "02"})) << c.name;
        const auto balance = store::readBalance(dir(), "00");
        ASSERT_TRUE(balance) << c.name;
        EXPECT_EQ(*balance, monthClosingBalance(dir(), "00", {"96", "03"}, 0)) << c.name;
        EXPECT_EQ(data.read("G009603.d20"), carryLine("03", " 1000") + c.lines) << c.name;
    }
}

// December closes at 300 - 500 = -200, and January of the next year at -200 + 50 = -150. The carry
// is for account 05, so no Z00 may appear.
TEST_F(CarryForwardTest, CrossesTheYearEnd) {
    data.write("G059612.d20", carryLine("12", " 300") + "\"1224a\",3,500\r\n");
    data.write("G059701.d20", carryLine("01", " 0") + "\"0110b\",1,50\r\n");
    ASSERT_TRUE(carryForward(book({"97", "01"}), "05", {"96", "12"}));
    EXPECT_EQ(data.read("G059701.d20"), carryLine("01", "-200") + "\"0110b\",1,50\r\n");
    EXPECT_EQ(data.read("Z05"), QByteArray("-150 \r\n"));
    EXPECT_EQ(data.read("Z00"), std::nullopt);
}

// December 99 has no file, so one is created with the 300 unchanged and the chain goes on to
// January 00, which closes at 300 - 100 = 200.
TEST_F(CarryForwardTest, CrossesFrom99To00AndCreatesMissingMonths) {
    data.write("G009911.d20", carryLine("11", " 300"));
    data.write("G000001.d20", carryLine("01", " 0") + "\"0102a\",3,100\r\n");
    ASSERT_TRUE(carryForward(book({"00", "01"}), "00", {"99", "11"}));
    EXPECT_EQ(data.read("G009912.d20"), carryLine("12", " 300"));
    EXPECT_EQ(data.read("G000001.d20"), carryLine("01", " 300") + "\"0102a\",3,100\r\n");
    EXPECT_EQ(data.read("Z00"), QByteArray(" 200 \r\n"));
}

// With no later month to rewrite, the month's own carry-over stays, and just its closing balance
// is written: 1 + 50 = 51.
TEST_F(CarryForwardTest, CurrentMonthWritesOnlyTheBalance) {
    data.write("G009603.d20", carryLine("03", " 1") + "\"0302c\",16,50\r\n");
    ASSERT_TRUE(carryForward(book({"96", "03"}), "00", {"96", "03"}));
    EXPECT_EQ(data.read("Z00"), QByteArray(" 51 \r\n"));
    EXPECT_EQ(data.entries(), (QStringList{"G009603.d20", "Z00"}));
}

// Having nothing to carry is a success. Year 00 is tried because it comes after 96 here although
// its digits sort before it; a plain comparison of the keys would set off a carry.
TEST_F(CarryForwardTest, MonthAfterTheCurrentWritesNothing) {
    data.write("G009604.d20", carryLine("04", " 1"));
    for (const text::MonthKey& from : {text::MonthKey{"96", "04"}, text::MonthKey{"00", "01"}}) {
        EXPECT_TRUE(carryForward(book({"96", "03"}), "00", from)) << from.key().toStdString();
    }
    EXPECT_EQ(fs.writes(), 0);
    EXPECT_EQ(data.entries(), QStringList{"G009604.d20"});
}

// Year 95 lies before the current month, so it is the month number that makes these keys fail, and
// it must do so before the first write.
TEST_F(CarryForwardTest, MonthOutsideTheYearFails) {
    for (const char* month : {"00", "13", "xx"}) {
        EXPECT_FALSE(carryForward(book({"96", "03"}), "00", {"95", month}).ok) << month;
    }
    EXPECT_EQ(fs.writes(), 0);
    EXPECT_EQ(data.entries(), QStringList());
}

TEST_F(CarryForwardTest, StopsAtTheFirstFailure) {
    data.write("G009601.d20", carryLine("01", " 1000"));
    data.write("G009602.d20", carryLine("02", " 1"));

    support::FaultyFileSystem failing(1);
    EXPECT_FALSE(carryForward({data.dataDir(failing), {"96", "03"}}, "00", {"96", "01"}).ok);
    // The count includes the failed attempt, so 1 means that neither March nor Z00 was tried. Each
    // month takes its amount from the one before, so going on would spread a wrong balance.
    EXPECT_EQ(failing.writes(), 1);
    EXPECT_EQ(data.read("G009602.d20"), carryLine("02", " 1"));

    // An unreadable month is neither rewritten nor carried past.
    fs.failReadsOf(data.path("G009602.d20"));
    EXPECT_FALSE(carryForward(book({"96", "03"}), "00", {"96", "01"}).ok);
    EXPECT_EQ(data.read("G009602.d20"), carryLine("02", " 1"));
    EXPECT_EQ(data.entries(), (QStringList{"G009601.d20", "G009602.d20"}));
}

// The count the window decides its wait cursor by is the count the carry-forward writes, with
// the changed month itself.
TEST_F(CarryForwardTest, FilesRewrittenAreTheMonthAndEveryWriteOfItsCarryForward) {
    // The files are the changed month, each month after it up to the current one, and the balance
    // file. From 95/02 to 96/03 that is 1 + 13 + 1 = 15.
    const struct {
        const char* name;
        text::MonthKey current, changed;
        int files;
    } cases[] = {
        {"current month", {"96", "03"}, {"96", "03"}, 2},
        {"across a year", {"97", "01"}, {"96", "11"}, 4},
        {"across the century", {"00", "01"}, {"99", "11"}, 4},
        {"thirteen months back", {"96", "03"}, {"95", "02"}, 15},
        {"after the current month", {"96", "03"}, {"96", "04"}, 0},
    };
    int income = 0;
    for (const auto& c : cases) {
        // A balance no month carries yet, so that every later month changes.
        const QByteArray mm = c.changed.month.toUtf8();
        data.write("G00" + c.changed.key() + ".d20", carryLine(mm.constData(), " 0") + "\"" + mm +
                                                         "05a\",1," + QByteArray::number(++income) +
                                                         "\r\n");
        support::FaultyFileSystem counting;
        ASSERT_TRUE(carryForward({data.dataDir(counting), c.current}, "00", c.changed)) << c.name;
        // carryForward does not write the changed month itself, hence the 1 added. When it writes
        // nothing, the month lies after the current one and the expected count is 0, not 1.
        const int written = counting.writes() == 0 ? 0 : counting.writes() + 1;
        EXPECT_EQ(filesRewritten(book(c.current), c.changed), c.files) << c.name;
        EXPECT_EQ(written, c.files) << c.name;
    }
}

}  // namespace
}  // namespace ledger
