/*
 * Checks the sums of one month over its account files. monthOfEveryAccount gathers the entries in
 * order of account number, and totalsByCategory adds up amounts by code, with the spending kept as
 * a sum of its own.
 */
#include "ledger/reports/category_totals.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"
#include "support/printers.h"

namespace ledger {
namespace {

const text::MonthKey kMonth{"96", "06"};

class CategoryTotalsTest : public ::testing::Test {
protected:
    void put(const char* name, const QString& content) { fs.put(QString::fromUtf8(name), content); }
    store::DataDir dir{&fs, {}};
    support::MemoryFileSystem fs;
};

TEST_F(CategoryTotalsTest, SumsEveryAccountSkippingCarryOverAndForeignCodes) {
    // A head with 繰越 anywhere in it is passed over, not just one that ends in it. Code 2.5 must
    // not be cut to 2, which would make that sum 1705.
    put("G009606.d20",
        "\"0601繰越\",1, 50000\r\n"
        "\"0603食費\",2,1500\r\n"
        "\"0604給料\",1,200000\r\n"
        "\"0605前月繰越分\",3,999\r\n"
        "\"0606振替>銀行\",15,10000\r\n"
        "\"0607謎\",17,5\r\n"
        "\"0608謎\",2.5,5\r\n");
    put("G019606.D20",
        "\"0601繰越\",1, 7\r\n\"0609本\",14,300.5\r\n\"0606振替<現金\",16,10000\r\n");
    put("G329606.d20", "\"0610パン\",2,200\r\n\"0611途中\",3");
    put("G029606.d20", "\"0610パン\",2,100000\r\n");
    fs.unreadable.insert("G029606.d20");

    const CategoryTotals totals = totalsByCategory(dir, kMonth);

    EXPECT_EQ(totals.byCode[1], 200000) << "income without the carry-over";
    EXPECT_EQ(totals.byCode[2], 1700) << "cash, account 32; the unreadable account 2 adds nothing";
    EXPECT_EQ(totals.byCode[3], 0) << "a head mentioning 繰越 anywhere, a record cut short";
    EXPECT_EQ(totals.byCode[14], 300.5);
    EXPECT_EQ(totals.byCode[15], 10000);
    EXPECT_EQ(totals.byCode[16], 10000);
    // 1700 + 300.5 = 2000.5. The transfers under codes 15 and 16 stay out, since they move money
    // between accounts.
    EXPECT_EQ(totals.spending, 2000.5) << "codes 2 to 14 only";
}

TEST_F(CategoryTotalsTest, AccountsInOrderWithTheirEntries) {
    // Account 5 is put first, so the order of the result cannot come from the order of writing.
    put("G059606.d20", "\"0601a\",2,1\r\n");
    put("G009606.d20", "\"0601b\",3,2\r\n\"0602c\",4,3\r\n");
    put("G009607.d20", "\"0701d\",2,1\r\n");
    const auto accounts = monthOfEveryAccount(dir, kMonth);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].account, 0);
    EXPECT_EQ(accounts[0].entries.size(), 2u);
    EXPECT_EQ(accounts[1].account, 5);
    EXPECT_EQ(accounts[1].entries[0], (store::Entry{"0601a", "2", "1"}));
}

}  // namespace
}  // namespace ledger
