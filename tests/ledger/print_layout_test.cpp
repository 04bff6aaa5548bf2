#include "ledger/reports/print_layout.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/printers.h"
#include "text/byte_width.h"

namespace ledger {
namespace {

const QStringList kHeadings{"日 品目", "  支 出", "  項 目", "  収 入", "  残 高"};

// A fixed-pitch font as the printer has it: a half-width character 1.75 mm wide, a
// full-width one twice that.
double millimetres(QStringView character) {
    return 1.75 * text::byteWidth(character.toString());
}

// One character a unit wide: widths in characters.
double characters(QStringView) {
    return 1;
}

// A layout in lines of text, "page y x text" or "page line text", for a golden file.
QString layoutListing(const std::vector<PrintedPage>& pages) {
    QString out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const PrintedText& placed : pages[p])
            out += QStringLiteral("%1 %2 %3 %4\r\n")
                       .arg(p + 1)
                       .arg(placed.yMm, 3)
                       .arg(placed.xMm, 3)
                       .arg(placed.text);
    return out;
}

QString layoutListing(const std::vector<QStringList>& pages) {
    QString out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (qsizetype i = 0; i < pages[p].size(); ++i)
            out += QStringLiteral("%1 %2 %3\r\n").arg(p + 1).arg(i + 1, 3).arg(pages[p][i]);
    return out;
}

PrintedPage rowAt(const QStringList& cells, int y) {
    PrintedPage placed;
    const int xs[] = {10, 40, 70, 90, 120};
    for (int c = 0; c < 5; ++c) placed.push_back({cells.value(c), xs[c], y});
    return placed;
}

PrintedPage page(std::initializer_list<PrintedPage> parts) {
    PrintedPage all{{"96年03月 口座名：現金", 20, 0}};
    for (const PrintedPage& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<PrintedPage> a4(const std::vector<QStringList>& rows, int heightMm = 280) {
    return ledgerPages("96", "03", "現金", rows, heightMm, 190, millimetres);
}

TEST(LedgerPages, TitleHeadingsAndRowsFiveMillimetresApart) {
    const QStringList newest{"25給料", "", "1", "20000", " 23500"};
    const QStringList carry{"01繰越", "", "1", "5000", " 5000"};
    EXPECT_EQ(a4({kHeadings, newest, carry}),
              (std::vector<PrintedPage>{
                  page({rowAt(kHeadings, 10), rowAt(newest, 15), rowAt(carry, 20)})}));

    const QStringList missing{"dataなし", " "};
    EXPECT_EQ(a4({kHeadings, missing}),
              (std::vector<PrintedPage>{page({rowAt(kHeadings, 10), rowAt(missing, 15)})}));
}

TEST(LedgerPages, RowsBelowThePageContinueWithTitleAndHeadings) {
    std::vector<QStringList> rows{kHeadings};
    for (int i = 1; i <= 5; ++i) rows.push_back({QString::number(i)});
    // 32 mm holds the slots at 10, 15, 20 and 25 mm.
    EXPECT_EQ(a4(rows, 32),
              (std::vector<PrintedPage>{
                  page({rowAt(kHeadings, 10), rowAt(rows[1], 15), rowAt(rows[2], 20),
                        rowAt(rows[3], 25)}),
                  page({rowAt(kHeadings, 10), rowAt(rows[4], 15), rowAt(rows[5], 20)})}));
}

// A long item and a long amount stay inside their columns and push the rows below down; a
// row taller than what is left of a page starts the next page.
TEST(LedgerPages, LongCellsContinueInsideTheirColumns) {
    const std::vector<QStringList> rows{
        kHeadings,
        {"28ホームセンターでまとめ買いした日用品と園芸用品と工具", "1448520.16*1000000", "5", "",
         " -1448520160000"},
        {"27パン", "300", "2", "", " 5000"},
        {"01繰越", "", "1", "5300", " 5300"},
    };
    EXPECT_GOLDEN(*text::encodeCp932(layoutListing(a4(rows, 32))), "print_layout",
                  "ledger_long_cells.txt");
}

TEST(WrappedLines, NothingIsLostAndFurtherLinesAreIndented) {
    const struct {
        const char* name;
        const char* text;
        double width;
        QStringList lines;
    } cases[] = {
        {"fits", "0312パン(300)", 20, {"0312パン(300)"}},
        {"empty", "", 5, {""}},
        {"after a parenthesis in the second half",
         "01パン(300)02牛乳(198)",
         12,
         {"01パン(300)", "  02牛乳(198)"}},
        {"where it is full without a break",
         "1234567890123",
         5,
         {"12345", "  678", "  901", "  23"}},
        {"a pair of surrogates stays whole", "a𠮷b", 1, {"a", "𠮷", "b"}},
        {"too narrow for the indent", "abc", 2, {"ab", "c"}},
    };
    for (const auto& c : cases) {
        const QStringList lines = wrappedLines(QString::fromUtf8(c.text), c.width, characters);
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString::fromUtf8(c.text).remove(u' '))
            << c.name;
    }
}

// A detail line of a year of the month-range report, as wide as a page holds four times over.
TEST(TextPages, ALongDetailLineIsPrintedWhole) {
    QString details;
    for (int day = 1; day <= 28; ++day)
        details += QStringLiteral("%1ｽｰﾊﾟｰ(%2)").arg(day, 2, 10, QChar(u'0')).arg(day * 111);
    const QString report = QStringLiteral("【項　目　　小計】96年03月\r\n【食費　      86247】:") +
                           details + QStringLiteral("\r\n支出計 86,247\r\n");
    ASSERT_GT(text::byteWidth(report.section(QStringLiteral("\r\n"), 1, 1)), 3 * 100);
    const auto pages = textPages(report, 100 * 1.75, 6, millimetres);
    EXPECT_GOLDEN(*text::encodeCp932(layoutListing(pages)), "print_layout", "detail_line.txt");
}

}  // namespace
}  // namespace ledger
