/*
 * Checks that carry-over lines and balance files are compared with what the entries add up to, and
 * that a repair brings them back into agreement. The tests build small books in memory, damage
 * some files and look at what checkBook returns. That one result then feeds checkSummary,
 * repairQuestion and repairBook, so the check has to run before the repair. An optional last
 * argument of checkBook limits how far back it looks, and several tests compare the limited check
 * with the whole one.
 */
#include "ledger/book_check.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::carryLine;

// Cash over three months closing at 100, 60 and 50, and a bank account at 7.
void consistentBook(support::MemoryDataDir& d) {
    // An entry of kind 1 adds and one of kind 3 subtracts: 0 + 100 = 100, then 100 - 40 = 60, then
    // 60 - 10 = 50, which is what Z00 must hold.
    d.file("G009601.d20") = carryLine("01", " 0") + "\"0110a\",1,100\r\n";
    d.file("G009602.d20") = carryLine("02", " 100") + "\"0210a\",3,40\r\n";
    d.file("G009603.d20") = carryLine("03", " 60") + "\"0310b\",3,10\r\n";
    d.file("Z00") = " 50 \r\n";
    // The bank has a single month, so there is no earlier closing to hold its carry-over against;
    // just Z01 can disagree with it.
    d.file("G019603.d20") = carryLine("03", " 7");
    d.file("Z01") = "7\r\n";
}

TEST(BookCheck, FindsEachStaleCarryOverAndBalance) {
    // Expected values are carried forward from the start of the chain, not from the carry-over
    // found in the file. February's 90 is therefore one mismatch: March is still held against 100
    // - 40 = 60 and agrees. Without its carry-over line February starts again from nothing, 0 - 40
    // = -40, so March's 60 and the balance of 50 are both found wrong.
    const struct {
        const char* name;
        const char* file;
        QByteArray bytes;
        std::vector<std::pair<QString, bool>> found;  // account and whether a balance file
    } cases[] = {
        {"consistent", "Z00", " 50 \r\n", {}},
        {"stale carry-over",
         "G009602.d20",
         carryLine("02", " 90") + "\"0210a\",3,40\r\n",
         {{"00", false}}},
        {"stale balance", "Z01", " 8 \r\n", {{"01", true}}},
        {"month without carry-over",
         "G009602.d20",
         "\"0210a\",3,40\r\n",
         {{"00", false}, {"00", true}}},
    };
    for (const auto& c : cases) {
        support::MemoryDataDir d;
        consistentBook(d);
        d.file(c.file) = c.bytes;
        const BookCheck check = checkBook(d.dir, {"96", "03"});
        // The status tells whether the files could be read; a book with mismatches still has a
        // good one.
        EXPECT_TRUE(check.status) << c.name;
        std::vector<std::pair<QString, bool>> found;
        for (const Mismatch& m : check.mismatches) found.push_back({m.account, m.balanceFile});
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(checkSummary(check).isEmpty(), c.found.empty()) << c.name;
    }
}

// A day that is not two digits 01 to 31 (a file edited outside the program) sorts and reads
// as another date: the check names each such entry; 繰越 lines and good days pass.
TEST(BookCheck, NamesEntriesWhoseDayIsBroken) {
    // The day is the third and fourth characters of the head. "0332x" gives 32, past the end; "03"
    // stops before the day; full-width digits do not count as digits; and "033/" ends in the
    // character that comes just before 0 in code order.
    const struct {
        const char* head;
        bool broken;
    } cases[] = {{"0301繰越", false}, {"0312パン", false}, {"0331x", false}, {"121給料", true},
                 {"0300x", true},     {"0332x", true},     {"03", true},     {"03１２x", true},
                 {"03 1x", true},     {"033/", true}};
    for (const auto& c : cases) {
        support::MemoryDataDir d;
        consistentBook(d);
        // The added entry has amount 0, so the bank still closes at 7 and a broken day cannot show
        // up as a mismatch as well.
        d.fs.put(
            "d/G019603.d20",
            QStringLiteral("\"0301繰越\",1, 7\r\n\"%1\",3,0\r\n").arg(QString::fromUtf8(c.head)));
        const BookCheck check = checkBook(d.dir, {"96", "03"});
        EXPECT_TRUE(check.mismatches.empty()) << c.head;
        ASSERT_EQ(check.badDays.size(), c.broken ? 1u : 0u) << c.head;
        if (!c.broken) continue;
        EXPECT_EQ(check.badDays[0].account, "01");
        EXPECT_EQ(check.badDays[0].month.key(), "9603");
        EXPECT_EQ(check.badDays[0].head, QString::fromUtf8(c.head));
        EXPECT_EQ(badDayLines(check),
                  QStringList{QStringLiteral("口座01 9603 「%1」: 日が01から31の2桁ではありません")
                                  .arg(QString::fromUtf8(c.head))});
    }
}

// Start-up reads two months per account however long the book is; older links are checked
// on request.
TEST(BookCheck, StartUpLooksAtTheLinkIntoTheCurrentMonthAndTheBalances) {
    // In the first case March carries 50, which agrees with February's own 90 - 40, and 50 - 10 =
    // 40 agrees with Z00, so start-up finds nothing. Derived from January the values should be
    // 100, 60 and 50, hence three mismatches for the whole check.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, QByteArray>> files;
        size_t atStartUp;
        size_t whole;
    } cases[] = {
        {"a stale carry-over a month back, carried on since",
         {{"G009602.d20", carryLine("02", " 90") + "\"0210a\",3,40\r\n"},
          {"G009603.d20", carryLine("03", " 50") + "\"0310b\",3,10\r\n"},
          {"Z00", " 40 \r\n"}},
         0,
         3},
        {"a stale carry-over of the current month",
         {{"G009603.d20", carryLine("03", " 61") + "\"0310b\",3,10\r\n"}},
         1,
         1},
        {"a stale balance", {{"Z01", " 8 \r\n"}}, 1, 1},
    };
    for (const auto& c : cases) {
        support::MemoryDataDir d;
        consistentBook(d);
        for (const auto& [name, bytes] : c.files) d.file(name) = bytes;
        EXPECT_EQ(checkBook(d.dir, {"96", "03"}, kStartupCheckMonths).mismatches.size(),
                  c.atStartUp)
            << c.name;
        EXPECT_EQ(checkBook(d.dir, {"96", "03"}).mismatches.size(), c.whole) << c.name;
    }
}

TEST(BookCheck, RepairDerivesTheChainAfterNamingEachChange) {
    support::MemoryDataDir d;
    consistentBook(d);
    const auto good = d.fs.files;
    d.file("G009602.d20") = carryLine("02", " 90") + "\"0210a\",3,40\r\n";
    d.file("G009603.d20") = carryLine("03", " 1") + "\"0310b\",3,10\r\n";
    d.file("Z00") = " 2 \r\n";

    const BookCheck check = checkBook(d.dir, {"96", "03"});
    // The summary names the first mismatch and counts the others, while the question lists each
    // with its found and derived value.
    EXPECT_EQ(checkSummary(check),
              "繰越が合いません（口座00 9602ほか2件）。設定の「繰越の修復」で直せます");
    EXPECT_EQ(repairQuestion(check),
              "次の値を入力された明細から計算し直します。\n"
              "口座00 9602 繰越 90 → 100\n口座00 9603 繰越 1 → 60\n"
              "口座00 9603 残高ファイル 2 → 50\nよろしいですか？");
    // The whole set of files is compared, so the repair must restore even the blanks around the
    // balance and leave the entries and the bank as they were.
    ASSERT_TRUE(repairBook({d.dir, {"96", "03"}}, check));
    EXPECT_EQ(d.fs.files, good);
}

// Cash in January and March, no file for February: March carries January's closing over.
TEST(BookCheck, TheChainRunsAcrossAMonthWithoutAFile) {
    // In the broken case March agrees with itself, 90 - 40 = 50 as in Z00. Only January's closing
    // of 100 shows the fault: the carry-over should be 100 and the balance 100 - 40 = 60.
    const struct {
        const char* name;
        QByteArray march;
        std::vector<std::pair<double, double>> found;  // found and expected carry-overs
    } cases[] = {
        {"carried across", carryLine("03", " 100") + "\"0310b\",3,50\r\n", {}},
        {"broken across",  // and so the balance file
         carryLine("03", " 90") + "\"0310b\",3,40\r\n",
         {{90, 100}, {50, 60}}},
    };
    for (const auto& c : cases) {
        support::MemoryDataDir d;
        d.fs.directories.insert("d/");
        d.file("G009601.d20") = carryLine("01", " 0") + "\"0110a\",1,100\r\n";
        d.file("G009603.d20") = c.march;
        d.file("Z00") = " 50 \r\n";
        // The start-up check must find the same, so the link into March has to reach back to
        // January, the nearest month with a file.
        for (const int months : {kWholeChain, kStartupCheckMonths}) {
            const BookCheck check = checkBook(d.dir, {"96", "03"}, months);
            std::vector<std::pair<double, double>> found;
            for (const Mismatch& m : check.mismatches) {
                EXPECT_EQ(m.month, (text::MonthKey{"96", "03"})) << c.name;
                found.push_back({m.found, m.expected});
            }
            EXPECT_EQ(found, c.found) << c.name << " " << months;
        }
    }
}

TEST(BookCheck, RepairAcrossAMissingMonthCarriesThroughIt) {
    support::MemoryDataDir d;
    d.fs.directories.insert("d/");
    d.file("G009512.d20") = carryLine("12", " 0") + "\"1210a\",1,100\r\n";
    d.file("G009603.d20") = carryLine("03", " 90") + "\"0310b\",3,40\r\n";
    d.file("Z00") = " 50 \r\n";
    const BookCheck check = checkBook(d.dir, {"96", "03"});
    ASSERT_EQ(check.mismatches.size(), 2u) << "the carry-over and the balance";
    ASSERT_TRUE(repairBook({d.dir, {"96", "03"}}, check));
    EXPECT_EQ(d.file("G009603.d20"), carryLine("03", " 100") + "\"0310b\",3,40\r\n");
    // February had no file; the repair gives it one that holds nothing but the carried 100.
    EXPECT_EQ(d.file("G009602.d20"), carryLine("02", " 100"));
    // Checking again also covers Z00, which must now hold 100 - 40 = 60.
    EXPECT_TRUE(checkBook(d.dir, {"96", "03"}).mismatches.empty());
}

TEST(BookCheck, AnUnreadableMonthIsReportedNotSkipped) {
    support::MemoryDataDir d;
    consistentBook(d);
    d.fs.unreadable.insert("d/G009602.d20");
    const BookCheck check = checkBook(d.dir, {"96", "03"});
    EXPECT_EQ(check.status.message, "G009602.d20が読めません");
    // A check that stopped at an unreadable file is no basis for a repair, so repairBook refuses
    // it.
    EXPECT_FALSE(repairBook({d.dir, {"96", "03"}}, check));
}

}  // namespace
}  // namespace ledger
