#include <gtest/gtest.h>

#include "cli/formatter.h"
#include "support/golden.h"

namespace {

// Cells that each format must keep apart: separators, quotes, a tab, a line break, a blank
// that pads, full-width text, the yen sign of the book's text, a missing number.
cli::Listing awkwardListing() {
    return {{{QStringLiteral("品目"), QStringLiteral("item")},
             {QStringLiteral("メモ"), QStringLiteral("note")},
             {QStringLiteral("金額"), QStringLiteral("amount"), true}},
            {{QStringLiteral("パン,牛乳"), QStringLiteral("\"特売\""), QStringLiteral("-1500")},
             {QStringLiteral("ｿｰｽ"), QStringLiteral("二行\n目\tタブ"), QStringLiteral("")},
             {QStringLiteral("切手\\84"), QStringLiteral(" 前後に空白 "), QStringLiteral("84.5")},
             {QStringLiteral("計"), QStringLiteral("C:\\x"), QStringLiteral("85000000")}},
            {QStringLiteral("表の前")},
            {QStringLiteral("表の後 \\100")}};
}

TEST(CliFormatter, EachFormatKeepsEveryCellApart) {
    const std::pair<cli::Format, const char*> formats[] = {{cli::Format::table, "table"},
                                                           {cli::Format::tsv, "tsv"},
                                                           {cli::Format::csv, "csv"},
                                                           {cli::Format::json, "json"}};
    for (const auto& [format, name] : formats) {
        const QString lines = cli::formatted(awkwardListing(), format).join(u'\n') + u'\n';
        EXPECT_EQ(support::goldenDifference(lines.toUtf8(), QStringLiteral("cli_format_awkward"),
                                            QString::fromLatin1(name)),
                  QString());
    }
}

TEST(CliFormatter, AnEmptyListingIsAHeaderOrAnEmptyArray) {
    const cli::Listing empty{{{QStringLiteral("口座"), QStringLiteral("account")}}, {}, {}, {}};
    EXPECT_EQ(cli::formatted(empty, cli::Format::csv), QStringList{QStringLiteral("口座")});
    EXPECT_EQ(cli::formatted(empty, cli::Format::json), QStringList{QStringLiteral("[]")});
}

}  // namespace
