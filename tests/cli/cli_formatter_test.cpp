#include <gtest/gtest.h>

#include <random>
#include <sstream>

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

std::string printed(const cli::Listing& listing, cli::Format format) {
    std::ostringstream out;
    cli::printListing(out, listing, format);
    return out.str();
}

TEST(CliFormatter, EachFormatKeepsEveryCellApart) {
    const std::pair<cli::Format, const char*> formats[] = {{cli::Format::table, "table"},
                                                           {cli::Format::tsv, "tsv"},
                                                           {cli::Format::csv, "csv"},
                                                           {cli::Format::json, "json"}};
    for (const auto& [format, name] : formats) {
        const QByteArray lines = QByteArray::fromStdString(printed(awkwardListing(), format));
        EXPECT_EQ(support::goldenDifference(lines, QStringLiteral("cli_format_awkward"),
                                            QString::fromLatin1(name)),
                  QString());
    }
}

TEST(CliFormatter, AnEmptyListingIsAHeaderOrAnEmptyArray) {
    const cli::Listing empty{{{QStringLiteral("口座"), QStringLiteral("account")}}, {}, {}, {}};
    EXPECT_EQ(printed(empty, cli::Format::csv), "口座\n");
    EXPECT_EQ(printed(empty, cli::Format::json), "[]\n");
}

// The report's text for a terminal is what replacing the yen signs and line ends in the text
// and converting it gives, over random texts of backslashes, lone CRs and LFs, CR LFs split
// across pieces, surrogates with and without their pair, kanji and ASCII; some texts are
// long enough that a pair or a CR LF straddles the end of a piece of conversion (16384 units).
TEST(CliOutput, TerminalBytesAreTheTextReplacedAndConverted) {
    const QString pieces[] = {
        QStringLiteral("\\"),   QStringLiteral("\r"),   QStringLiteral("\n"),
        QStringLiteral("\r\n"), QStringLiteral("a"),    QStringLiteral("繰越"),
        QString(QChar(0xD83D)), QString(QChar(0xDE00)), QString(QChar(0xDC81)),
        QStringLiteral("😀"),    QStringLiteral("ｿ")};
    std::mt19937 random(47);
    for (int round = 0; round < 3000; ++round) {
        QString text(round % 3 == 0 ? 16370 + round / 3 % 30 : 0, u'a');
        const int count = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < count; ++i)
            text += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        QString replaced = cli::withYenSigns(text) + QStringLiteral("\r\n");
        replaced.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::ostringstream out;
        cli::printExportText(out, text);
        ASSERT_EQ(out.str() + '\n', replaced.toStdString())
            << text.right(20).toUtf8().toHex().toStdString();
    }
}

// Every unit of the basic plane in order, lone surrogates and the one pair they form
// included, is written as QString::toUtf8 writes it, in a table cell and in an export text.
TEST(CliOutput, EveryUnitIsWrittenAsQtWritesIt) {
    QString units;
    for (char32_t c = 0; c <= 0xFFFF; ++c) units.append(QChar(char16_t(c)));
    std::string cell(3 * units.size() + 1, '\0');
    cell.resize(cli::writeUtf8(units, cell.data()) - cell.data());
    EXPECT_EQ(cell, units.toStdString());
    std::ostringstream exported;
    cli::printExportText(exported, units);
    EXPECT_EQ(exported.str(), cli::withYenSigns(units).toStdString());
}

}  // namespace
