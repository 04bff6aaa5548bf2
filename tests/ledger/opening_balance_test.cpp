/*
 * Tests how an account gets its first balance and how a balance is later brought in line with the
 * real money. Both work on an in-memory book with a month file (G...) and a stored balance (Z...)
 * per account, and the two must agree after each change. An opening balance is written as a
 * carry-over line, which keeps it out of income, while an adjustment is booked as an ordinary
 * entry of the day. Cases that are refused must add no account or leave the files untouched.
 */
#include "ledger/editors/opening_balance.h"

#include <gtest/gtest.h>

#include "ledger/editors/account_editor.h"
#include "ledger/editors/balance_adjustment.h"
#include "ledger/reports/category_totals.h"
#include "ledger/reports/range_report.h"
#include "support/memory_file_system.h"
#include "text/cp932.h"

namespace {

const text::MonthKey kDecember{"26", "12"};
// Lies in kDecember, so an adjustment dated today lands in the month file that SetUp writes.
const QDate kToday(2026, 12, 20);

// The place of a line is its code: 収入 is 1, the loop fills 2 to 13, 雑費 is 14 and the two transfers
// are 15 and 16.
QString categories() {
    QString text = QStringLiteral("収入,給料\r\n");
    for (int code = 2; code <= 13; ++code) text += QStringLiteral("項目%1\r\n").arg(code);
    return text + QStringLiteral("雑費,紙\r\n口座へ移動\r\n口座から移動\r\n");
}

class OpeningBalance : public testing::Test {
protected:
    void SetUp() override {
        data.fs.put(data.dir.path("口座名.dat"), "銀行\r\n");
        data.fs.put(data.dir.path("menuna.dat"), categories());
        // 1000 - 300 = 700, the balance stored in Z00 below. The adjustment tests count from this
        // figure.
        data.fs.put(data.dir.path("G002612.d20"), "\"1201繰越\",1, 1000\r\n\"1205パン\",2,300\r\n");
        data.file("Z00") = " 700 \r\n";
        data.fs.put(data.dir.path("G012612.d20"), "\"1201繰越\",1, 500\r\n");
        data.file("Z01") = " 500 \r\n";
    }
    QString text(const char* name) { return data.fs.text(data.dir.path(QString::fromUtf8(name))); }
    ledger::Book book() { return {data.dir, kDecember}; }

    support::MemoryDataDir data;
};

// The money is there from the start and is no income of any month.
TEST_F(OpeningBalance, NewAccountOpensWithItsBalanceAndCountsNoIncome) {
    // 銀行 keeps its place as account 1, so 郵便 on the second line is account 2. Account 0 has no
    // line in the list.
    const QString list = QStringLiteral("銀行\r\n郵便\r\n");
    const auto added = ledger::accountsNewBySave(data.dir, list);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].number, 2);
    EXPECT_EQ(added[0].name, QStringLiteral("郵便"));

    EXPECT_TRUE(ledger::saveAccountEditor(data.dir, list, kDecember, {{2, 250000}}).done);
    EXPECT_EQ(text("G022612.d20"), QStringLiteral("\"1201繰越\",1, 250000\r\n"));
    EXPECT_EQ(data.file("Z02"), QByteArray(" 250000 \r\n"));
    EXPECT_EQ(data.file("Z01"), QByteArray(" 500 \r\n"));  // an account that exists keeps its own

    // The carry-over lines use code 1 like income, yet none of 1000, 500 or 250000 may be counted
    // under it.
    EXPECT_EQ(ledger::totalsByCategory(data.dir, kDecember).byCode[1], 0);
    const ledger::RangeReport report =
        ledger::rangeReport(data.dir, ledger::rangeOfMonths(kDecember, kDecember),
                            ledger::ReportLayout::Detail, kToday);
    EXPECT_FALSE(report.text.contains(QStringLiteral("250000"))) << report.text.toStdString();
    // The expense must appear, otherwise an empty report would pass the check above.
    EXPECT_TRUE(report.text.contains(QStringLiteral("300"))) << report.text.toStdString();
}

// A new name on an existing line is a rename of that account, not a new one. A list of 31 names or
// one with a blank line in the middle is refused as a whole, so not even 郵便 is reported.
TEST_F(OpeningBalance, NoneAskedForExistingAccountsOrARefusedList) {
    EXPECT_TRUE(ledger::accountsNewBySave(data.dir, QStringLiteral("信金\r\n")).empty());
    EXPECT_TRUE(
        ledger::accountsNewBySave(data.dir, QString::fromLatin1(support::numberedLines(31, "a")))
            .empty());
    EXPECT_TRUE(
        ledger::accountsNewBySave(data.dir, QStringLiteral("銀行\r\n\r\n郵便\r\n")).empty());
}

TEST(TypedBalance, ReadAsThePriceFieldReads) {
    // An empty field means a balance of 0, not an error. A problem text is given exactly when
    // there is no value.
    const struct {
        const char* name;
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"nothing typed", "", 0},
        {"full-width digits", "１２００", 1200},
        {"an expression", "1000*3+500", 3500},
        {"an overdraft", "-300", -300},
        {"a thousands comma", "1,500", std::nullopt},
        {"no number", "abc", std::nullopt},
    };
    for (const auto& c : cases) {
        const ledger::TypedBalance read = ledger::readTypedBalance(QString::fromUtf8(c.typed));
        EXPECT_EQ(read.value, c.value) << c.name;
        EXPECT_EQ(read.problem.isEmpty(), c.value.has_value()) << c.name;
    }
}

// The difference becomes one entry of today, so the ledger shows it and the chain holds.
TEST_F(OpeningBalance, AdjustmentBooksTheDifferenceUpOrDown) {
    // The sign of the difference picks the code, and the amount is written without it: 1500 - 700
    // = 800 goes in under code 1, 400 - 700 = -300 goes out as 300 under code 14.
    const struct {
        const char* name;
        double real;
        const char* line;  // the entry added; none when the balance agrees
    } cases[] = {
        {"more than the book", 1500, "\"1220残高調整\",1, 800\r\n"},
        {"less than the book", 400, "\"1220残高調整\",14, 300\r\n"},
        {"as the book", 700, ""},
    };
    const QString before = text("G002612.d20");
    for (const auto& c : cases) {
        // Puts the book back to 700 for each case; the second would otherwise start from the 1500
        // left by the first.
        SetUp();
        const ledger::Adjustment done = ledger::adjustBalance(book(), kToday, 0, c.real);
        EXPECT_TRUE(done.status) << c.name;
        EXPECT_EQ(done.difference, c.real - 700) << c.name;
        EXPECT_EQ(text("G002612.d20"), before + QString::fromUtf8(c.line)) << c.name;
        EXPECT_EQ(ledger::presentBalance(book(), 0, kDecember), c.real) << c.name;
        EXPECT_EQ(text::decodeCp932(data.file("Z00")).trimmed().toDouble(), c.real) << c.name;
    }
}

TEST_F(OpeningBalance, AdjustmentOfAnUnreadableMonthWritesNothing) {
    // Z00 still reads 700, so a difference of 4300 could be worked out, but nothing may be booked
    // into a month that cannot be read. The whole file map is compared, which covers the stored
    // balance too.
    data.fs.unreadable.insert(data.dir.path("G002612.d20"));
    const auto files = data.fs.files;
    EXPECT_FALSE(ledger::adjustBalance(book(), kToday, 0, 5000).status);
    EXPECT_EQ(data.fs.files, files);
}

}  // namespace
