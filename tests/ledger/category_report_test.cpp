/*
 * Checks the monthly report by category: text lines that set budget against spending, bars drawn
 * from the same figures, and a note on entries with no valid code. categoryReport returns lines
 * and bars together, or a failure with an explanation and neither of them. Whole lists are
 * compared with golden files for a stored book, while box edges and column widths are spelled out
 * as numbers.
 */
#include "ledger/reports/category_report.h"

#include <gtest/gtest.h>

#include "store/text_file.h"
#include "support/golden.h"
#include "support/printers.h"

namespace ledger {
namespace {

const text::MonthKey kJune96{"96", "06"};

QByteArray linesBytes(const QStringList& lines) {
    // The lines must have a CP932 form, as the encoded result is taken without a check.
    return *text::encodeCp932(store::joinLines(lines));
}

class CategoryReportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(support::loadGoldenBook("category_report", fs, {})); }
    store::DataDir dir{&fs, {}};
    support::MemoryFileSystem fs;
};

TEST_F(CategoryReportTest, LinesOfEveryCategoryAndTheTotal) {
    const CategoryReport report = categoryReport(dir, kJune96, "100");
    EXPECT_EQ(report.failure, QString());
    EXPECT_GOLDEN(linesBytes(report.lines), "category_report", "list1.txt");
}

TEST_F(CategoryReportTest, BarsOfTheSpendingRowsAndTheTotal) {
    const auto bars = categoryReport(dir, kJune96, "100").bars;
    // Boxes come in pairs, fill then outline, so the pair of row r starts at index 2 * (r - 2):
    // row 7 at 10, and the total, after row 14, at 26.
    ASSERT_EQ(bars.size(), 28u) << "two for each of rows 2 to 14 and for the total";
    // 食費: 7300 spent of 30000, row 2 at 744; the outline is drawn after the fill.
    EXPECT_EQ(bars[0], (GraphBox{3401, 745, 3400 + 413, 1015, 2, true}));
    // The budget of 30000 makes 1700 units, so 7300 makes 413.67, cut to 413. The fill lies one
    // unit inside the outline at the left, top and bottom.
    EXPECT_EQ(bars[1], (GraphBox{3400, 744, 3400 + 1700, 1016, 5, false}));
    // c7: spending far over its budget reaches beyond the outline.
    EXPECT_GT(bars[10].right, bars[11].right);
    // The total row at 4280, 3/8 as long per yen.
    EXPECT_EQ(bars[26], (GraphBox{3401, 4281, 3400 + 26491, 4551, 3, true}));
    // The total budget is 12399678, and 12399678 * 1700 / 30000 * 3 / 8 = 263493.2, cut to 263493.
    EXPECT_EQ(bars[27], (GraphBox{3400, 4280, 3400 + 263493, 4552, 4, false}));
}

TEST_F(CategoryReportTest, ABareMonthListsBudgetsWithNothingSpent) {
    const auto lines = categoryReport(dir, {"96", "05"}, "100").lines;
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[1], QStringLiteral("食費     30000       0"));
    EXPECT_EQ(lines[14], QStringLiteral("支出計 12399678       0"));
}

// A number that fits keeps its column; a wider one keeps every digit, a blank before it.
TEST(CategoryLines, NumbersAreNeverCutOrGlued) {
    // Numbers are right-aligned in eight columns: 1234567 gets one blank before it, 0 gets seven.
    // From eight characters on, a single blank is put in front, so 200099000 and 150108840 stay
    // apart.
    const struct {
        double budget, spending;
        const char* total;
        const char* category;
    } cases[] = {
        {1234567, 0, "支出計 1234567       0", "食費   1234567       0"},
        {200099000, 150108840, "支出計 200099000 150108840", "食費   200099000 150108840"},
        {-12345678, -5, "支出計 -12345678      -5", "食費   -12345678      -5"},
        {1234567890123, 0, "支出計 1234567890123       0", "食費   1234567890123       0"},
        {1e20, 1e300, "支出計   1e+20  1e+300", "食費     1e+20  1e+300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spendingTotalLine(c.budget, c.spending), QString::fromUtf8(c.total));
        EXPECT_EQ(categoryLine(QStringLiteral("食費"), c.budget, c.spending),
                  QString::fromUtf8(c.category));
    }
}

// Codes 0, abc, 3.5, -1 and 17 of a hand-edited file: the balance deducts them, so the list
// says how many and how much.
TEST_F(CategoryReportTest, EntriesOfNoCategoryAreToldBelowTheList) {
    fs.put("G039606.d20",
           "\"0601繰越\",1,100\r\n\"0602a\",0,1\r\n\"0603b\",abc,20\r\n\"0604c\",3.5,300\r\n"
           "\"0605d\",-1,4000\r\n\"0606e\",17,50000\r\n\"0607f\",16.0,7\r\n");
    const CategoryReport report = categoryReport(dir, kJune96, "100");
    // Each amount fills a digit place of its own, 1 + 20 + 300 + 4000 + 50000 = 54321, so the sum
    // shows which entries went in. The 7 is not among them because 16.0 is read as the number 16.
    EXPECT_EQ(report.uncounted,
              (QStringList{"項目番号が1～16でない明細:", "5件 計 54321（集計外）"}));
    EXPECT_EQ(categoryReport(dir, {"96", "05"}, "100").uncounted, QStringList()) << "none";
}

TEST_F(CategoryReportTest, FailuresListAndDrawNothing) {
    const struct {
        const char* name;
        const char* file;
        const char* content;  // nullptr: the file is missing
        QString failure;
        QString explanation;
    } cases[] = {
        {"category list missing", "menuna.dat", nullptr, "err=10", "menuna.datがありません"},
        {"category line without a comma", "menuna.dat", "収入,\r\n食費\r\n", "err=10",
         "menuna.datの2行目にカンマがありません（項目名,品名…の形）"},
        {"budget missing", "yosan.d20", nullptr, "err=11", "yosan.d20がありません"},
        {"budget of fewer records", "yosan.d20", "収入,0\r\n食費,100\r\n",
         "yosan.d20とmenu.datの項目数がちがいます", "yosan.d20とmenu.datの項目数がちがいます"},
    };
    for (const auto& c : cases) {
        // Puts back the files the case before changed or removed, so that each case has one fault.
        SetUp();
        if (c.content) {
            fs.put(c.file, QString::fromUtf8(c.content));
        } else {
            fs.files.remove(c.file);
        }
        const CategoryReport report = categoryReport(dir, kJune96, "100");
        EXPECT_EQ(report.failure, c.failure) << c.name;
        EXPECT_EQ(report.explanation, c.explanation) << c.name;
        EXPECT_TRUE(report.lines.isEmpty()) << c.name;
        EXPECT_TRUE(report.bars.empty()) << c.name;
    }
}

TEST_F(CategoryReportTest, BreakdownAccountByAccount) {
    EXPECT_GOLDEN(linesBytes(*categoryBreakdown(dir, kJune96, 2)), "category_report",
                  "breakdown_2.txt");
    EXPECT_GOLDEN(linesBytes(*categoryBreakdown(dir, kJune96, 3)), "category_report",
                  "breakdown_3.txt");
    // Codes 0, 15 and 16 give an empty list, which is not a failure; nullopt is for a breakdown
    // that cannot be made, as without 口座名.dat below.
    for (int outside : {0, 15, 16})
        EXPECT_EQ(categoryBreakdown(dir, kJune96, outside), QStringList()) << outside;
    fs.files.remove("口座名.dat");
    EXPECT_EQ(categoryBreakdown(dir, kJune96, 2), std::nullopt);
}

TEST(GraphFactor, WholeHundredsOfTheScaleMakeTheBars) {
    // The scale is rounded to a whole number, then cut to whole hundreds: 199.6 becomes 200 and
    // gives 2, while 150 gives 1. Text that is no number gives 0 and so no bar.
    const struct {
        const char* scale;
        int factor;
        int bar;  // of 30000 yen in a category row
    } cases[] = {
        {"50", 0, 0},     {"100", 1, 1700}, {"150", 1, 1700}, {"199.6", 2, 3400},
        {"250", 2, 3400}, {"abc", 0, 0},    {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphFactor(c.scale), c.factor) << c.scale;
        EXPECT_EQ(barLength(graphFactor(c.scale), 30000, false), c.bar) << c.scale;
    }
    // 1700 * 3 / 8 = 637.5, cut to 637.
    EXPECT_EQ(barLength(1, 30000, true), 637);
    EXPECT_EQ(barLength(1, 1e30, false), kLongestBar) << "beyond 64 bits";
    EXPECT_EQ(barLength(1, -1e30, false), -kLongestBar);
}

TEST(MonthCaption, YearAndMonthWithoutLeadingZeros) {
    // The year is shown as a number after a blank, so 05 becomes 5, and year 00 shows no digits.
    const struct {
        text::MonthKey month;
        const char* caption;
    } cases[] = {
        {{"96", "06"}, " 96年6月"},
        {{"99", "12"}, " 99年12月"},
        {{"05", "10"}, " 5年10月"},
        {{"00", "01"}, " 年1月"},
    };
    for (const auto& c : cases) EXPECT_EQ(monthCaption(c.month), QString::fromUtf8(c.caption));
}

}  // namespace
}  // namespace ledger
