#include "ledger/reports/range_report.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/memory_file_system.h"
#include "support/printers.h"

namespace ledger {
namespace {

const QDate kToday(1996, 3, 15);

struct LayoutCase {
    const char* golden;
    ReportLayout layout;
    ReportRange range;
    const char* message;
};

class RangeReportTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override { ASSERT_TRUE(support::loadGoldenBook("range_report", fs, "d/")); }
    support::MemoryFileSystem fs;
    store::DataDir dir{&fs, QStringLiteral("d/")};
};

// The fixture book: a long name, a name whose 6th byte splits a character, carry-over lines,
// transfers, a December with no files, a ".D20" January with a total too wide for its
// column, and a February file cut short.
TEST_P(RangeReportTest, LaysOutTheBookByteForByte) {
    const LayoutCase& c = GetParam();
    const RangeReport report = rangeReport(dir, c.range, c.layout, kToday);
    EXPECT_FALSE(report.reversed);
    EXPECT_EQ(report.message, QString::fromUtf8(c.message));
    EXPECT_EQ(support::goldenDifference(text::encodeCp932(report.text).value_or("<no CP932 form>"),
                                        "range_report", QString::fromUtf8(c.golden)),
              QString());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RangeReportTest,
    ::testing::Values(
        LayoutCase{"detail_9511_9602.txt", ReportLayout::Detail, {1995, 11, 1996, 2}, ""},
        LayoutCase{"summary_9511_9602.txt", ReportLayout::Summary, {1995, 11, 1996, 2}, ""},
        LayoutCase{"summary_9505_9601.txt",
                   ReportLayout::Summary,
                   {1995, 5, 1996, 1},
                   "範囲を少なくめに!"}),
    [](const auto& info) {
        return std::string(info.param.golden).substr(0, std::string(info.param.golden).find('.'));
    });

TEST_F(RangeReportTest, ShowsEachMonthWhileReading) {
    QStringList statuses;
    const RangeReport report =
        rangeReport(dir, rangeOfMonths({"95", "11"}, {"96", "02"}), ReportLayout::Detail, kToday,
                    [&](const QString& status) { statuses.append(status); });
    EXPECT_EQ(report.months, 4);
    EXPECT_EQ(statuses, (QStringList{"95/11処理中", "95/12処理中", "96/01処理中", "96/02処理中"}));
}

TEST_F(RangeReportTest, ReversedRangeReadsNothing) {
    int read = 0;
    const RangeReport report = rangeReport(dir, rangeOfTexts(" 1996", "02", "1995", " 12"),
                                           ReportLayout::Summary, kToday, [&](auto) { ++read; });
    EXPECT_TRUE(report.reversed);
    EXPECT_EQ(report.message, "範囲指定が間違っています");
    EXPECT_EQ(report.text, QString());
    EXPECT_EQ(read, 0);
}

TEST_F(RangeReportTest, MissingCategoryListLeavesTheNamesBlankAndSaysSo) {
    fs.files.remove("d/menuna.dat");
    const RangeReport report = rangeReport(dir, {1995, 12, 1995, 12}, ReportLayout::Detail, kToday);
    EXPECT_EQ(report.message, "menuna.datが読めません");
    EXPECT_TRUE(report.text.contains("\r\n【             0】:\r\n")) << report.text.toStdString();
}

TEST(ExportReport, WritesTheBoxAndALineEndOrReportsWhy) {
    support::MemoryFileSystem fs;
    EXPECT_TRUE(exportReport(fs, "MOZURA.TXT", "【食費】\r\n支出計 "));
    EXPECT_EQ(fs.files.value("MOZURA.TXT"), text::encodeCp932("【食費】\r\n支出計 \r\n"));
    EXPECT_TRUE(exportReport(fs, "empty.txt", {}));
    EXPECT_EQ(fs.files.value("empty.txt"), "\r\n");

    fs.files["old.txt"] = "kept";
    const store::Status refused = exportReport(fs, "old.txt", "〜𠮷");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, "「𠮷」は使えない文字です");
    EXPECT_EQ(fs.files.value("old.txt"), "kept");

    fs.failingWrites.insert("no/such/dir.txt");
    EXPECT_EQ(exportReport(fs, "no/such/dir.txt", "x").message, "dir.txtに書き込めませんでした");
    EXPECT_FALSE(exportReport(fs, "  ", "x"));
    EXPECT_FALSE(fs.files.contains("  "));
}

}  // namespace
}  // namespace ledger
