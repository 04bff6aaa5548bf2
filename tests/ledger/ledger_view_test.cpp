/*
 * Checks how loadLedger turns the month file of one account into rows for display. Files are
 * written to a temporary directory and read through a file system that can be told to fail.
 * Balances add up from the oldest line to the newest, while the rows come out newest first, so the
 * top row carries the closing balance. The flags exists and readable tell apart a missing, an
 * unreadable and an empty month.
 */
#include "ledger/ledger_view.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::kCarryOver;

class LedgerViewTest : public ::testing::Test {
protected:
    // Account 00 and month 96/03 together name G009603.d20, the file the tests write.
    LedgerView load() { return loadLedger(data.dataDir(fs), "00", {"96", "03"}); }

    support::TempDataDir data;
    support::FaultyFileSystem fs;
};

TEST_F(LedgerViewTest, NewestEntryOnTopWithRunningBalances) {
    data.write("G009603.d20", QByteArray("\"0301") + kCarryOver +
                                  "\",1, 5000\r\n\"0305book\",3,1500\r\n\"0310pay\",1,20000\r\n");
    const LedgerView view = load();
    EXPECT_TRUE(view.exists);
    EXPECT_TRUE(view.readable);
    EXPECT_EQ(view.closing, 23500);
    // A row holds the head without its month, the amount paid out, the code, the amount received
    // and the balance. From the bottom up: 5000, then 5000 - 1500 = 3500, then 3500 + 20000 =
    // 23500.
    const std::vector<QStringList> rows{
        {"10pay", "", "1", "20000", " 23500"},
        {"05book", "1500", "3", "", " 3500"},
        {"01繰越", "", "1", "5000", " 5000"},
    };
    EXPECT_EQ(view.rows, rows);
}

TEST_F(LedgerViewTest, CodeSixteenAddsAndFifteenSubtracts) {
    data.write("G009603.d20", "\"0301x\",1,1000\r\n\"0302a\",16,300\r\n\"0303b\",15,2000\r\n");
    const LedgerView view = load();
    EXPECT_EQ(view.closing, -700);
    // From the bottom up: 1000, 1000 + 300 = 1300, 1300 - 2000 = -700. A minus sign takes the
    // place of the leading blank.
    const std::vector<QStringList> rows{
        {"03b", "2000", "15", "", "-700"},
        {"02a", "", "16", "300", " 1300"},
        {"01x", "", "1", "1000", " 1000"},
    };
    EXPECT_EQ(view.rows, rows);
}

TEST_F(LedgerViewTest, MissingMonthShowsOneNoDataRow) {
    const LedgerView view = load();
    EXPECT_FALSE(view.exists);
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0].value(0), u"dataなし");
    EXPECT_EQ(view.rows[0].value(1), u" ");
    EXPECT_EQ(view.closing, 0);
}

// An empty file is a month without entries, so it gets no row at all, not even the dataなし row of a
// missing one.
TEST_F(LedgerViewTest, EmptyMonthFileHasNoRows) {
    data.write("G009603.d20", "");
    const LedgerView view = load();
    EXPECT_TRUE(view.exists);
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.closing, 0);
}

TEST_F(LedgerViewTest, UnreadableMonthIsReported) {
    data.write("G009603.d20", "\"0301x\",1,1000\r\n");
    // The file stays on disk with a valid line, so only the read fails. The row shown is the one
    // for a missing month, and the flags alone make the difference.
    fs.failReadsOf(data.path("G009603.d20"));
    const LedgerView view = load();
    EXPECT_TRUE(view.exists);
    EXPECT_FALSE(view.readable);
    EXPECT_EQ(view.rows, std::vector<QStringList>{missingMonthRow()});
}

// A month too long to read line by line shows its latest rows, with the balance over all.
TEST_F(LedgerViewTest, HugeMonthShowsOnlyTheLatestRows) {
    // Three lines over the limit: the oldest three are hidden but still counted, so with 1 added
    // per line the lowest row shown has balance 4 and the top one 100003.
    const qsizetype lines = kMostShownRows + 3;
    data.write("G009603.d20", QByteArray("\"0301a\",1,1\r\n").repeated(lines));
    const LedgerView view = load();
    ASSERT_EQ(qsizetype(view.rows.size()), kMostShownRows);
    EXPECT_EQ(view.rows.front().last(), " 100003");
    EXPECT_EQ(view.rows.back().last(), " 4");
    EXPECT_EQ(view.closing, double(lines));
    EXPECT_EQ(hiddenRowsMessage(view),
              "行が多すぎるため、最新の100000行だけを表示しています（全100003行）");
    data.write("G009603.d20", "\"0301a\",1,1\r\n");
    EXPECT_EQ(hiddenRowsMessage(load()), "");
}

}  // namespace
}  // namespace ledger
