/*
 * Builds month-range reports from books held in memory and compares text, sums and messages with
 * what is expected. The fixture loads a golden book and compares whole reports with golden files,
 * while the later tests write tiny books of their own to pin down one rule each. Range checking
 * comes before any reading: texts become a range, the range is accepted or refused, and then the
 * months are read, summed and laid out. The last test writes a report's text to a file.
 */
#include "ledger/reports/range_report.h"

#include <gtest/gtest.h>

#include "ledger/reports/ordered_work.h"
#include "support/golden.h"
#include "support/memory_file_system.h"
#include "support/printers.h"

namespace ledger {
namespace {

// Passed in place of the clock, so the expected texts do not depend on the day the tests run.
const QDate kToday(1996, 3, 15);

struct LayoutCase {
    const char* golden;
    ReportLayout layout;
    // Filled in the order first year, first month, last year, last month.
    ReportRange range;
    const char* message;
};

// The TEST_F tests share this fixture but must not call GetParam(), which has a value only under
// TEST_P.
class RangeReportTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    // A fatal failure here makes googletest skip the test body, so no report is built from a book
    // that did not load.
    void SetUp() override { ASSERT_TRUE(support::loadGoldenBook("range_report", fs, "d/")); }
    support::MemoryFileSystem fs;
    // Points at fs, so fs is declared first: it is built before dir and outlives it.
    store::DataDir dir{&fs, QStringLiteral("d/")};
};

// The fixture book: a long name, a name whose 6th byte splits a character, carry-over lines,
// transfers, a December with no files, a ".D20" January with a total too wide for its
// column, and a February file cut short.
TEST_P(RangeReportTest, LaysOutTheBookByteForByte) {
    const LayoutCase& c = GetParam();
    const RangeReport report = rangeReport(dir, c.range, c.layout, kToday);
    EXPECT_FALSE(report.refused);
    // A message does not mean refusal: the nine months from 1995/5 to 1996/1 draw a warning in the
    // summary layout, yet the report is still laid out.
    EXPECT_EQ(report.message, QString::fromUtf8(c.message));
    // The fallback text turns a report that cannot be encoded into an ordinary mismatch instead of
    // reading an empty optional. An empty difference means the bytes match.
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
        // The golden name is cut at the dot, because googletest accepts only letters, digits and
        // underscores in a test name: "detail_9511_9602.txt" gives "detail_9511_9602".
        return std::string(info.param.golden).substr(0, std::string(info.param.golden).find('.'));
    });

// The months parsed on the scan thread while the next are read come out as parsed inline.
TEST_F(RangeReportTest, WritesTheSameOnTheScanThreadAsOnTheCallingThread) {
    const ReportRange range{1995, 5, 1996, 2};
    for (const ReportLayout layout : {ReportLayout::Detail, ReportLayout::Summary}) {
        const RangeReport threaded = rangeReport(dir, range, layout, kToday);
        RangeReport inlined;
        {
            // Needs a name: an unnamed temporary would end at the semicolon, before the report
            // below is built. The block ends its effect.
            const InlineScans onCallingThread;
            inlined = rangeReport(dir, range, layout, kToday);
        }
        EXPECT_EQ(threaded.text, inlined.text);
        // Fatal on purpose, since the loop indexes both lists by the same i.
        ASSERT_EQ(threaded.sums.size(), inlined.sums.size());
        for (size_t i = 0; i < threaded.sums.size(); ++i) {
            EXPECT_EQ(threaded.sums[i].month, inlined.sums[i].month);
            EXPECT_EQ(threaded.sums[i].byCategory, inlined.sums[i].byCategory);
            EXPECT_EQ(threaded.sums[i].spending, inlined.sums[i].spending);
        }
    }
}

TEST_F(RangeReportTest, ShowsEachMonthWhileReading) {
    QStringList statuses;
    const RangeReport report =
        rangeReport(dir, rangeOfMonths({"95", "11"}, {"96", "02"}), ReportLayout::Detail, kToday,
                    [&](const QString& status) { statuses.append(status); });
    EXPECT_EQ(report.months, 4);
    // One status a month, in order. December 1995 has no files but is still announced and counted.
    EXPECT_EQ(statuses, (QStringList{"95/11処理中", "95/12処理中", "96/01処理中", "96/02処理中"}));
}

TEST_F(RangeReportTest, ReversedOrTooLongRangeReadsNothing) {
    // January 1900 to January 2000 is 100 * 12 + 1 = 1201 months, one more than is accepted; the
    // range at the end of the test starts a month later and passes with 1200.
    const struct {
        const char* name;
        ReportRange range;
    } cases[] = {
        {"reversed", {1996, 2, 1995, 12}},
        {"1201 months", {1900, 1, 2000, 1}},
        {"a year typed 20000", {1996, 1, 20000, 1}},
    };
    for (const auto& c : cases) {
        // Counts status calls; zero shows that the refusal came before the first month was read.
        int read = 0;
        const RangeReport report =
            rangeReport(dir, c.range, ReportLayout::Summary, kToday, [&](auto) { ++read; });
        EXPECT_TRUE(report.refused) << c.name;
        EXPECT_EQ(report.message, "範囲指定が間違っています") << c.name;
        EXPECT_EQ(report.text, QString()) << c.name;
        EXPECT_EQ(read, 0) << c.name;
    }
    EXPECT_EQ(rangeReport(dir, {1900, 2, 2000, 1}, ReportLayout::Summary, kToday).months, 1200);
}

TEST(RangeOfTexts, FourDigitYearsAndMonthsOneToTwelve) {
    const struct {
        const char* name;
        const char* texts[4];
        // Empty where the texts are refused; the message then says which rule they broke.
        std::optional<ReportRange> range;
        const char* message;
    } cases[] = {
        {"as the boxes fill themselves", {" 1995", " 11", "1996", "02"}, {{1995, 11, 1996, 2}}, ""},
        {"full-width digits", {"１９９５", "１１", "１９９６", "２"}, {{1995, 11, 1996, 2}}, ""},
        {"an empty year", {"", "11", "1996", "02"}, {}, "年と月をすべて入れてください"},
        {"an empty month", {"1995", " ", "1996", "02"}, {}, "年と月をすべて入れてください"},
        {"five digits", {"1995", "11", "20000", "02"}, {}, "年は4桁の数字で入れてください"},
        {"an exponent", {"1e10", "11", "1996", "02"}, {}, "年は4桁の数字で入れてください"},
        {"two digits", {"95", "11", "1996", "02"}, {}, "年は4桁の数字で入れてください"},
        {"month 13", {"1995", "13", "1996", "02"}, {}, "月は1から12の数字で入れてください"},
        {"month 0", {"1995", "11", "1996", "0"}, {}, "月は1から12の数字で入れてください"},
    };
    for (const auto& c : cases) {
        const RangeChoice choice =
            rangeOfTexts(QString::fromUtf8(c.texts[0]), QString::fromUtf8(c.texts[1]),
                         QString::fromUtf8(c.texts[2]), QString::fromUtf8(c.texts[3]));
        EXPECT_EQ(choice.message, QString::fromUtf8(c.message)) << c.name;
        // Stops the test on a mismatch, so the fields below are read from a choice that does hold
        // a range.
        ASSERT_EQ(choice.range.has_value(), c.range.has_value()) << c.name;
        if (c.range) {
            EXPECT_EQ(choice.range->firstYear, c.range->firstYear) << c.name;
            EXPECT_EQ(choice.range->firstMonth, c.range->firstMonth) << c.name;
            EXPECT_EQ(choice.range->lastYear, c.range->lastYear) << c.name;
            EXPECT_EQ(choice.range->lastMonth, c.range->lastMonth) << c.name;
        }
    }
}

// A book of no month yet whose category list names income and food.
struct BookOfTwoCategories {
    // The line number is the category code: income is 1 and food is 2. Higher codes have no name
    // in this list.
    BookOfTwoCategories() { fs.put("menuna.dat", "収入,\r\n食費,\r\n"); }
    support::MemoryFileSystem fs;
    // The empty folder lets the tests name files without a prefix, unlike the "d/" of the fixture
    // above.
    store::DataDir dir{&fs, {}};
};

// Sums beyond what 64 bits hold keep their value in every column.
TEST(RangeReportTotals, NoTotalWraps) {
    BookOfTwoCategories book;
    // Binds to the members by reference. A copied book would carry a dir that still points at the
    // fs of the original.
    auto& [fs, dir] = book;
    // The two amounts add up to 1.8e19, past the signed 64-bit maximum of about 9.22e18, although
    // each alone fits.
    fs.put("G009601.d20", "\"0102a\",2,9000000000000000000\r\n\"0103b\",2,9000000000000000000\r\n");
    const RangeReport detail = rangeReport(dir, {1996, 1, 1996, 1}, ReportLayout::Detail, kToday);
    EXPECT_TRUE(detail.text.contains(u"支出計 18,000,000,000,000,000,000\r\n"))
        << detail.text.toStdString();
    const RangeReport table = rangeReport(dir, {1996, 1, 1996, 1}, ReportLayout::Summary, kToday);
    // The detail layout writes the sum out in full; the table column falls back to exponent form.
    EXPECT_TRUE(table.text.contains(u"支出の合計  1.8e+19")) << table.text.toStdString();
}

// Each code counts under its category whether written as usual or otherwise; transfers and
// codes beyond the list count nowhere.
TEST(RangeReportTotals, EachCodeUnderItsCategory) {
    BookOfTwoCategories book;
    auto& [fs, dir] = book;
    // The amounts are distinct powers of two, so any wrong sum shows exactly which records were
    // counted or missed.
    fs.put("G009601.d20",
           "\"01a\",9,1\r\n\"01b\",10,2\r\n\"01c\",14,4\r\n\"01d\",02,8\r\n\"01e\",2.0,16\r\n"
           "\"01f\",15,32\r\n\"01g\",16,64\r\n\"01h\",17,128\r\n\"01i\",0,256\r\n"
           "\"01j\",1,512\r\n\"01k\",1x,1024\r\n");
    const RangeReport report = rangeReport(dir, {1996, 1, 1996, 1}, ReportLayout::Summary, kToday);
    ASSERT_EQ(report.sums.size(), 1u);
    // One slot for each of the codes 1 to 14, at index code - 1. Codes 0, 15, 16 and 17 have no
    // slot, so 256, 32, 64 and 128 must not show up.
    std::vector<double> expected(14, 0);
    expected[0] = 512 + 1024;  // "1x" reads as 1
    // "02" and "2.0" are both read as code 2.
    expected[1] = 8 + 16;
    expected[8] = 1;
    expected[9] = 2;
    expected[13] = 4;
    EXPECT_EQ(report.sums[0].byCategory, expected);
    // The sum is 31: income under code 1 is not spending.
    EXPECT_EQ(report.sums[0].spending, 1 + 2 + 4 + 8 + 16);
}

// Items alike in their first and last bytes, within a month and from one month to the next,
// each keep their own text.
TEST(RangeReportDetails, ItemsAlikeAtBothEndsStayApart) {
    BookOfTwoCategories book;
    auto& [fs, dir] = book;
    // The first two digits are the day and are not printed, so "0102AA..." appears as "02AA...".
    // Within each category the items have equal lengths or share their ends and differ in a middle
    // or last byte. Telling them apart by length and outer bytes alone would print one item's text
    // for another.
    fs.put("G009601.d20",
           "\"0102AAAAAAAAxAAAAAAAA\",2,1\r\n\"0102AAAAAAAAyAAAAAAAA\",2,2\r\n"
           "\"0103AAAAAAAAxAAAAAAAA\",2,3\r\n"
           "\"0104AAAAAAAxAAAA\",3,1\r\n\"0104AAAAAAAyAAAA\",3,2\r\n\"0104AAAAAAAxAAAA\",3,3\r\n"
           "\"05AAAAAx\",4,1\r\n\"05AAAAAy\",4,2\r\n\"05AxA\",4,3\r\n\"05AyA\",4,4\r\n");
    // February swaps in a new item, z, before one already seen in January, x, so text kept from
    // the earlier month would show here.
    fs.put("G009602.d20", "\"0202AAAAAAAAzAAAAAAAA\",2,4\r\n\"0202AAAAAAAAxAAAAAAAA\",2,5\r\n");
    const QString text = rangeReport(dir, {1996, 1, 1996, 2}, ReportLayout::Detail, kToday).text;
    // The match runs from the end of the heading to the line end, so an extra, missing or
    // reordered item fails too.
    EXPECT_TRUE(
        text.contains(u"】:02AAAAAAAAxAAAAAAAA(1)02AAAAAAAAyAAAAAAAA(2)03AAAAAAAAxAAAAAAAA(3)\r\n"))
        << text.toStdString();
    // The first item comes back in third place with its own amount; repeated items are not merged.
    EXPECT_TRUE(text.contains(u"】:04AAAAAAAxAAAA(1)04AAAAAAAyAAAA(2)04AAAAAAAxAAAA(3)\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"】:AAAAAx(1)AAAAAy(2)AxA(3)AyA(4)\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"】:02AAAAAAAAzAAAAAAAA(4)02AAAAAAAAxAAAAAAAA(5)\r\n"))
        << text.toStdString();
}

// Each entry's item and amount stand in the details as the file writes them.
TEST(RangeReportDetails, ItemsAndAmountsAsWritten) {
    // Amounts are copied as text, not reformatted from a number: "0100" keeps its zeros and "１２０"
    // its full-width digits. An entry without an item leaves just the amount in parentheses.
    const struct {
        const char* name;
        QString records;
        QString details;
    } cases[] = {
        {"a day and no item", "\"01\",2,5\r\n", "(5)"},
        {"leading zeros", "\"01a\",2,0100\r\n", "a(0100)"},
        {"a decimal point", "\"01a\",2,1.5\r\n", "a(1.5)"},
        {"full-width digits", "\"01a\",2,１２０\r\n", "a(１２０)"},
        {"a full-width day", "\"０１食パン\",2,98\r\n", "食パン(98)"},
        {"an item of 16 bytes", "\"01いろはにほへとち\",2,1\r\n", "いろはにほへとち(1)"},
        {"records as short as they come", QString("\"01\",2,7\n").repeated(300),
         QStringLiteral("(7)").repeated(300)},
    };
    for (const auto& c : cases) {
        BookOfTwoCategories book;
        auto& [fs, dir] = book;
        // The last case ends its 300 records with a bare line feed, where the others use CR LF.
        fs.put("G009601.d20", c.records);
        const QString text =
            rangeReport(dir, {1996, 1, 1996, 1}, ReportLayout::Detail, kToday).text;
        EXPECT_TRUE(text.contains(QStringLiteral("】:") + c.details + "\r\n"))
            << c.name << "\n"
            << text.toStdString();
    }
}

TEST_F(RangeReportTest, MissingCategoryListLeavesTheNamesBlankAndSaysSo) {
    // Removed after SetUp() loaded the book, so the list is the one thing the report lacks.
    fs.files.remove("d/menuna.dat");
    const RangeReport report = rangeReport(dir, {1995, 12, 1995, 12}, ReportLayout::Detail, kToday);
    EXPECT_EQ(report.message, "menuna.datが読めません");
    // December 1995 has no files either, which is why the sum is 0 and nothing follows the colon.
    EXPECT_TRUE(report.text.contains("\r\n【             0】:\r\n")) << report.text.toStdString();
}

TEST(ExportReport, WritesTheBoxAndALineEndOrReportsWhy) {
    support::MemoryFileSystem fs;
    EXPECT_TRUE(exportReport(fs, "MOZURA.TXT", "【食費】\r\n支出計 "));
    // The text ends without a line break, and the export adds one; an empty text becomes a lone
    // line end.
    EXPECT_EQ(fs.files.value("MOZURA.TXT"), text::encodeCp932("【食費】\r\n支出計 \r\n"));
    EXPECT_TRUE(exportReport(fs, "empty.txt", {}));
    EXPECT_EQ(fs.files.value("empty.txt"), "\r\n");

    // The wave dash can be written but the second character cannot, so just that one is named.
    // Encoding has to succeed before the file is touched, or the old content would be lost.
    fs.files["old.txt"] = "kept";
    const store::Status refused = exportReport(fs, "old.txt", "〜𠮷");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, "「𠮷」は使えない文字です");
    EXPECT_EQ(fs.files.value("old.txt"), "kept");

    fs.failingWrites.insert("no/such/dir.txt");
    // The message gives the file name without its folders.
    EXPECT_EQ(exportReport(fs, "no/such/dir.txt", "x").message, "dir.txtに書き込めませんでした");
    // A name of blanks is refused and must not create a file under that name.
    EXPECT_FALSE(exportReport(fs, "  ", "x"));
    EXPECT_FALSE(fs.files.contains("  "));
}

}  // namespace
}  // namespace ledger
