#include <gtest/gtest.h>

#include <random>

#include "cli/formatter.h"
#include "cli/output.h"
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

// The report's text for a terminal is what replacing the yen signs and line ends in the text
// and converting it gives, over random texts of backslashes, lone CRs and LFs, CR LFs split
// across pieces, surrogates with and without their pair, kanji and ASCII.
TEST(CliOutput, TerminalBytesAreTheTextReplacedAndConverted) {
    const QString pieces[] = {
        QStringLiteral("\\"),   QStringLiteral("\r"),   QStringLiteral("\n"),
        QStringLiteral("\r\n"), QStringLiteral("a"),    QStringLiteral("繰越"),
        QString(QChar(0xD83D)), QString(QChar(0xDE00)), QString(QChar(0xDC81)),
        QStringLiteral("😀"),    QStringLiteral("ｿ")};
    std::mt19937 random(47);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int count = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < count; ++i)
            text += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        QString replaced = cli::withYenSigns(text) + QStringLiteral("\r\n");
        replaced.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ASSERT_EQ(cli::terminalBytes(text) + '\n', replaced.toUtf8())
            << text.toUtf8().toHex().toStdString();
    }
}

}  // namespace
