/*
 * Checks the list of account balances with its sum, and the registering of that sum in 全合計.dat.
 * The fixture loads a golden book into memory, and single tests overwrite or remove files before
 * calling. accountBalances joins the names in 口座名.dat to the numbered Z files, while
 * registerGrandTotal appends a dated line and must leave the old bytes alone when it has nothing
 * to write or cannot write.
 */
#include "ledger/reports/balances.h"

#include <gtest/gtest.h>

#include "store/grand_total_file.h"
#include "support/golden.h"
#include "support/printers.h"

namespace ledger {
namespace {

const QDate kJune15{1996, 6, 15};

class BalancesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(support::loadGoldenBook("balances", fs, {})); }
    store::DataDir dir{&fs, {}};
    support::MemoryFileSystem fs;
};

TEST_F(BalancesTest, RowsOfAccountsWithABalanceAndTheirSum) {
    const Balances balances = accountBalances(dir);
    ASSERT_TRUE(balances.accountListFound);
    const std::vector<QStringList> rows = {
        {"現金　　", "5000"}, {"銀行", "120000"}, {"ゆうちょ", "-3000"}};
    EXPECT_EQ(balances.rows, rows) << "Z03 holds no field";
    EXPECT_EQ(balances.total, 122000);
    EXPECT_EQ(totalRow(balances.total), (QStringList{"合計 ", " 122000"}));
}

TEST_F(BalancesTest, OddBalancesAndAccountsWithoutAName) {
    // The text is shown untouched but counts as 12 in the sum. Z05 has no line in the account
    // list, so its row gets a name made from its number.
    fs.put("Z01", "12円\r\n");
    fs.put("Z05", " 7 \r\n");
    const Balances balances = accountBalances(dir);
    ASSERT_EQ(balances.rows.size(), 4u);
    EXPECT_EQ(balances.rows[1], (QStringList{"銀行", "12円"})) << "shown as read";
    EXPECT_EQ(balances.rows[3], (QStringList{"口座05", "7"}));
    EXPECT_EQ(balances.total, 5000 + 12 - 3000 + 7);
}

// An empty line is an account too: the names after it keep their numbers.
TEST_F(BalancesTest, NamesFollowTheLinesOfTheAccountList) {
    // The first line names account 01, since 00 has a row before it. The empty second line is
    // therefore 02 with its -3000, and ゆうちょ moves to 03, which gets a row now that Z03 holds a
    // field.
    fs.put("口座名.dat", "銀行\r\n\r\nゆうちょ\r\n");
    fs.put("Z03", " 50 \r\n");
    const Balances balances = accountBalances(dir);
    ASSERT_EQ(balances.rows.size(), 4u);
    EXPECT_EQ(balances.rows[2], (QStringList{"", "-3000"}));
    EXPECT_EQ(balances.rows[3], (QStringList{"ゆうちょ", "50"}));
}

TEST_F(BalancesTest, WithoutAnAccountListNothingIsListed) {
    // The Z files are still there, yet without the list no row is made and nothing is summed.
    fs.files.remove("口座名.dat");
    const Balances balances = accountBalances(dir);
    EXPECT_FALSE(balances.accountListFound);
    EXPECT_TRUE(balances.rows.empty());
    EXPECT_EQ(balances.total, 0);
}

TEST_F(BalancesTest, RegisteringAppendsOneDatedLine) {
    ASSERT_TRUE(registerGrandTotal(dir, 122000, kJune15));
    EXPECT_GOLDEN(fs.files.value("全合計.dat"), "balances", "全合計.dat");
}

TEST_F(BalancesTest, RegisteringWritesNothingForATotalOfZeroOrLess) {
    // Both totals report success although nothing is written: the one line already in the golden
    // book must remain as it was.
    for (double total : {0.0, -1.0}) {
        ASSERT_TRUE(registerGrandTotal(dir, total, kJune15)) << total;
        EXPECT_EQ(fs.files.value("全合計.dat"), QByteArray("96/05/31   \\ 98000\r\n")) << total;
    }
}

TEST_F(BalancesTest, RegisteringCreatesTheHistoryOrFailsLeavingItAsItWas) {
    fs.files.remove("全合計.dat");
    ASSERT_TRUE(registerGrandTotal(dir, 1234567, QDate(2005, 1, 9)));
    EXPECT_EQ(fs.files.value("全合計.dat"), QByteArray("05/01/09   \\ 1234567\r\n"));

    // The file now holds the line written above, so a failed append can be seen to keep it.
    fs.failingWrites.insert("全合計.dat");
    const store::Status status = registerGrandTotal(dir, 5, kJune15).status;
    EXPECT_FALSE(status);
    EXPECT_EQ(status.message, QStringLiteral("全合計.datに書き込めませんでした"));
    EXPECT_EQ(fs.files.value("全合計.dat"), QByteArray("05/01/09   \\ 1234567\r\n"));
}

}  // namespace
}  // namespace ledger
