/*
 * Checks the yearly table and its chart: how numbers and CSV fields are written, which years two
 * digits can name, what a missing budget leaves empty, and where bars and lines lie. The text
 * checks call the helpers directly; the table is read from a stored book and the chart is built
 * from a single row.
 */
#include "ledger/reports/year_table.h"

#include <gtest/gtest.h>

#include "ledger/reports/csv_text.h"
#include "ledger/reports/year_chart.h"
#include "support/golden.h"
#include "support/printers.h"

namespace ledger {
namespace {

TEST(YearTable, NumbersGroupedByThousands) {
    // The minus sign is not counted as a digit and the fraction is not grouped. The last value is
    // too large for 32 bits.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {999, "999"},
                                                    {1000, "1,000"},
                                                    {-1234567, "-1,234,567"},
                                                    {1234.5, "1,234.5"},
                                                    {100000, "100,000"},
                                                    {12345678901, "12,345,678,901"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(groupedNumber(value), QString::fromUtf8(expected)) << value;
}

TEST(YearTable, CsvFieldsQuotedOnlyWhereNeeded) {
    // A comma, a quote or a line break calls for quotes, and inner quotes are doubled. An empty
    // field stays bare.
    EXPECT_EQ(csvLine({"パン", "1,500", "say \"hi\"", "", "a\r\nb"}),
              QStringLiteral("パン,\"1,500\",\"say \"\"hi\"\"\",,\"a\r\nb\""));
}

TEST(YearTable, CalendarYearsTheBookCanName) {
    // Two digits cover the hundred years from 1990 to 2089; 1989 would share 89 with 2089.
    EXPECT_EQ(twoDigitYear(1990), QStringLiteral("90"));
    EXPECT_EQ(twoDigitYear(2000), QStringLiteral("00"));
    EXPECT_EQ(twoDigitYear(2089), QStringLiteral("89"));
    EXPECT_EQ(twoDigitYear(1989), std::nullopt);
    EXPECT_EQ(twoDigitYear(2090), std::nullopt);
}

// Without a budget file the table is made all the same, its budget cells empty.
TEST(YearTable, NoBudgetFileLeavesTheBudgetEmpty) {
    support::MemoryFileSystem fs;
    ASSERT_TRUE(support::loadGoldenBook("years", fs, {}));
    fs.files.remove(QStringLiteral("yosan.d20"));
    const YearTable table = yearTable({&fs, {}}, 1999);
    ASSERT_TRUE(table.failure.isEmpty());
    const auto cells = yearTableCells(table, NumberStyle::Grouped);
    ASSERT_EQ(cells.size(), 15u) << "no row of unknown codes in 1999";
    // The last six cells: two months, the total, the average over twelve months (200,000 / 12 =
    // 16,667) and two empty budget cells.
    EXPECT_EQ(cells[0].mid(11), (QStringList{"200,000", "0", "200,000", "16,667", "", ""}));
}

TEST(YearChart, TwelveBarsAndTheBudgetLine) {
    YearRow row;
    row.name = QStringLiteral("食費");
    row.months[0] = 30000;
    row.months[5] = -500;  // a refund goes below the zero line
    row.monthlyBudget = 20000;
    const YearChart chart = yearChart(row, QRect(600, 3600, 6000, 2400));
    ASSERT_EQ(chart.bars.size(), 12u);
    ASSERT_EQ(chart.lines.size(), 2u);
    // The zero line comes first and the budget line second. Heights grow downwards, so a smaller y
    // is higher up.
    const int zero = chart.lines[0].from.y();
    EXPECT_EQ(chart.bars[0].bottom, zero);
    EXPECT_LT(chart.bars[0].top, chart.lines[1].from.y()) << "over the budget";
    EXPECT_EQ(chart.bars[5].top, zero);
    EXPECT_GT(chart.bars[5].bottom, zero);
    EXPECT_TRUE(chart.labels.back().text.contains(QStringLiteral("30,000")));
    // Without a budget only the zero line remains.
    row.monthlyBudget.reset();
    EXPECT_EQ(yearChart(row, QRect(600, 3600, 6000, 2400)).lines.size(), 1u);
}

}  // namespace
}  // namespace ledger
