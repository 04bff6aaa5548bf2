#include "ledger/reports/print_layout.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace ledger {
namespace {

const QStringList kHeadings{"日 品目", "  支 出", "  項 目", "  収 入", "  残 高"};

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

TEST(LedgerPages, TitleHeadingsAndRowsFiveMillimetresApart) {
    const QStringList newest{"25給料", "", "1", "20000", " 23500"};
    const QStringList carry{"01繰越", "", "1", "5000", " 5000"};
    EXPECT_EQ(ledgerPages("96", "03", "現金", {kHeadings, newest, carry}, 280),
              (std::vector<PrintedPage>{
                  page({rowAt(kHeadings, 10), rowAt(newest, 15), rowAt(carry, 20)})}));

    const QStringList missing{"dataなし", " "};
    EXPECT_EQ(ledgerPages("96", "03", "現金", {kHeadings, missing}, 280),
              (std::vector<PrintedPage>{page({rowAt(kHeadings, 10), rowAt(missing, 15)})}));
}

TEST(LedgerPages, RowsBelowThePageContinueWithTitleAndHeadings) {
    std::vector<QStringList> rows{kHeadings};
    for (int i = 1; i <= 5; ++i) rows.push_back({QString::number(i)});
    // 32 mm holds the slots at 10, 15, 20 and 25 mm.
    const auto pages = ledgerPages("96", "03", "現金", rows, 32);
    EXPECT_EQ(pages, (std::vector<PrintedPage>{
                         page({rowAt(kHeadings, 10), rowAt(rows[1], 15), rowAt(rows[2], 20),
                               rowAt(rows[3], 25)}),
                         page({rowAt(kHeadings, 10), rowAt(rows[4], 15), rowAt(rows[5], 20)})}));
}

}  // namespace
}  // namespace ledger
