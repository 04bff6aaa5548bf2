/*
 * Checks the month-by-month balance history and the graph drawn from it. The fixture loads a
 * golden book into an in-memory file system; histories read through it are compared with the
 * closings that chainClosings derives, or made to fail by an unreadable file or a directory that
 * cannot be listed. The month listing has a test of its own with empty files, because it is judged
 * on names. The graph tests use no files: flatHistory builds the history they hand to
 * historyGraph, with amounts simple enough to work out by hand.
 */
#include "ledger/reports/balance_history.h"

#include <gtest/gtest.h>

#include "ledger/book_check.h"
#include "ledger/reports/book_months.h"
#include "ledger/reports/history_graph.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "support/golden.h"
#include "support/printers.h"

namespace ledger {
namespace {

class BalanceHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(support::loadGoldenBook("years", fs, {})); }
    // Takes the address of fs, which is declared below and so constructed later; nothing may be
    // read through dir before SetUp has filled fs.
    store::DataDir dir{&fs, {}};
    support::MemoryFileSystem fs;
};

// Wherever an account has a month file, the history holds the closing that the carry-over
// check derives by carrying forward from the first month of the chain ending there.
TEST_F(BalanceHistoryTest, ClosingsAgreeWithTheCarryOverCheck) {
    const BalanceHistory history = balanceHistory(dir, {"99", "11"}, {"00", "03"});
    ASSERT_TRUE(history.status) << history.status.message.toStdString();
    const auto files = monthsWithFiles(dir);
    ASSERT_TRUE(files);
    int compared = 0;
    for (size_t a = 0; a < history.accounts.size(); ++a) {
        const int account = history.accounts[a].number;
        for (const text::MonthKey& month : files->at(account)) {
            const auto at = std::find(history.months.begin(), history.months.end(), month);
            // A month that has a file but is missing from the history fails here, before the
            // iterator is turned into an index below.
            ASSERT_NE(at, history.months.end());
            const ChainClosings chain = chainClosings(dir, store::accountCode(account), month);
            ASSERT_TRUE(chain.status) << chain.status.message.toStdString();
            ASSERT_FALSE(chain.months.empty());
            // closings is indexed by month first and account second. The chain ends at this month,
            // so its last closing is the one to compare.
            EXPECT_EQ(history.closings[at - history.months.begin()][a], chain.months.back().closing)
                << account << " " << month.key().toStdString();
            ++compared;
        }
    }
    // Guards against loops that ran over nothing: with no accounts or no month files every
    // comparison above would be skipped and the test would still pass.
    EXPECT_EQ(compared, 8);
}

TEST_F(BalanceHistoryTest, AnUnreadableMonthEndsTheHistory) {
    fs.unreadable.insert(QStringLiteral("G010001.d20"));
    const BalanceHistory history = balanceHistory(dir, {"99", "11"}, {"00", "03"});
    EXPECT_FALSE(history.status);
    EXPECT_TRUE(history.status.message.contains(QStringLiteral("G010001.d20")))
        << history.status.message.toStdString();
}

TEST_F(BalanceHistoryTest, ADirectoryThatCannotBeListedEndsTheHistory) {
    const BalanceHistory history = balanceHistory({&fs, "missing/"}, {"99", "11"}, {"00", "03"});
    EXPECT_EQ(history.status.message, QStringLiteral("データディレクトリ（missing/）が読めません"));
}

TEST_F(BalanceHistoryTest, UpperCaseExtensionIsTheSameMonth) {
    // Both spellings of 0002 now lie side by side, and the month must count once: account 1 has
    // three months, not four.
    fs.files[QStringLiteral("G010002.d20")] = fs.files.value(QStringLiteral("G010002.D20"));
    const auto files = monthsWithFiles(dir);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->at(1).size(), 3u);
}

// Two-digit years run from 1990 to 2089: the months come oldest first whatever the order of
// the names, an account without files is left out and a name past the last account is passed.
TEST(MonthsWithFiles, ComeOldestFirstFrom1990To2089) {
    support::MemoryFileSystem fs;
    // After the G come two digits of account, then year and month. G019001 is 1990 and comes
    // first, G018912 is 2089 and comes last. G019913 has month 13 and must not appear among the
    // keys; G330101 is the name past the last account.
    for (const char* name : {"G018912.d20", "G019001.d20", "G010001.d20", "G019912.d20",
                             "G010012.d20", "G039001.d20", "G330101.d20", "G019913.d20"})
        fs.files[QString::fromLatin1(name)] = QByteArray();
    const auto files = monthsWithFiles({&fs, {}});
    ASSERT_TRUE(files);
    std::vector<QString> keys;
    for (const text::MonthKey& month : files->at(1)) keys.push_back(month.key());
    EXPECT_EQ(keys, (std::vector<QString>{"9001", "9912", "0001", "0012", "8912"}));
    EXPECT_EQ(files->size(), 2u);
    EXPECT_EQ(files->at(3).size(), 1u);
}

// Despite the name the balance climbs by 1000 a month from the given start. There is one account,
// number 0, so each total equals that account's closing.
BalanceHistory flatHistory(const text::MonthKey& first, const text::MonthKey& last,
                           double balance) {
    BalanceHistory history;
    history.months = monthsBetween(first, last);
    history.accounts = {{0, QStringLiteral("現金")}};
    for (size_t i = 0; i < history.months.size(); ++i) {
        history.closings.push_back({balance + 1000.0 * static_cast<double>(i)});
        history.totals.push_back(balance + 1000.0 * static_cast<double>(i));
    }
    return history;
}

// However many years a frame holds, no two year labels share a place.
TEST(HistoryGraph, YearLabelsNeverOverlap) {
    struct Case {
        const char* label;
        text::MonthKey first, last;
        int frameWidth;
        size_t expectedLabels;
    };
    // The second case runs over 25 months, so a month gets roughly 6000 / 25 = 240 units: labels
    // at December 1999 and January 2000 would collide, and two of the three years are labelled.
    // The third spans 100 years, of which 10 are labelled in the same width.
    const Case cases[] = {
        {"TwoYearsWide", {"98", "03"}, {"00", "02"}, 6000, 3},  // 1998, 1999, 2000
        {"StartTooCloseToJanuary", {"99", "12"}, {"01", "12"}, 6000, 2},
        {"CenturyInANarrowFrame", {"90", "01"}, {"89", "12"}, 6000, 10},
        {"OneMonth", {"26", "05"}, {"26", "05"}, 6000, 1},
    };
    for (const Case& c : cases) {
        const HistoryGraph graph = historyGraph(flatHistory(c.first, c.last, 50000), {}, {},
                                                QRect(900, 600, c.frameWidth, 4000));
        EXPECT_EQ(graph.yearLabels.size(), c.expectedLabels) << c.label;
        for (size_t i = 1; i < graph.yearLabels.size(); ++i)
            EXPECT_GE(graph.yearLabels[i].at.x() - graph.yearLabels[i - 1].at.x(), kYearLabelWidth)
                << c.label;
    }
}

TEST(HistoryGraph, AmountsInTenThousandsAndRegisteredTotalsWithinTheRange) {
    // Four months closing at 200000, 201000, 202000 and 203000, which in units of ten thousand run
    // from 20 to 20.3; the value axis must cover both ends.
    const BalanceHistory history = flatHistory({"99", "11"}, {"00", "02"}, 200000);
    const QStringList registered{QStringLiteral("99/10/20   \\ 150000"),   // before the range
                                 QStringLiteral("00/01/01   \\ 202000"),   // the end of 9912
                                 QStringLiteral("00/03/15   \\ 150000")};  // after it
    const QRect frame(900, 600, 6000, 4000);
    const HistoryGraph graph = historyGraph(history, {0}, registered, frame);
    EXPECT_EQ(graph.unit.text, QStringLiteral("（万円）"));
    EXPECT_LE(graph.low, 20);
    EXPECT_GE(graph.high, 20.3);
    ASSERT_EQ(graph.series.size(), 2u);
    EXPECT_EQ(graph.series[0].name, QStringLiteral("合計"));
    EXPECT_EQ(graph.series[1].name, QStringLiteral("現金"));
    ASSERT_EQ(graph.registered.size(), 1u);
    // 202000 lies where the 9912 closing (201000) and the 0001 closing (202000) are drawn.
    EXPECT_EQ(graph.registered[0].x(), graph.series[0].points[1].x());
    EXPECT_EQ(graph.registered[0].y(), graph.series[0].points[2].y());
    // A number printed in exponent form, such as 2e+01, would put an e in the label.
    for (const GraphText& label : graph.valueLabels) EXPECT_FALSE(label.text.contains(u'e'));
}

}  // namespace
}  // namespace ledger
