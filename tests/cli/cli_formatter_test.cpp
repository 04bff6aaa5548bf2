#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "cli/formatter.h"
#include "cli/output.h"
#include "support/golden.h"
#include "text/cp932.h"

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

// Cells of eight units and more, ASCII, full-width and half-width in every order, before a
// right-aligned column: each line ends at the same place, which on a fixed-pitch Japanese
// font is each line's count of CP932 bytes.
TEST(CliFormatter, ATableLinesUpLongCellsByTheirWidthOnScreen) {
    cli::Listing listing{{{QStringLiteral("品目"), QStringLiteral("item")},
                          {QStringLiteral("印"), QStringLiteral("mark"), true}},
                         {},
                         {},
                         {}};
    for (const char* cell :
         {"2026-11-03", "口座12345678", "1234567口", "12345678口", "ab漢字cdefghij",
          "漢字漢字漢字漢字漢", "abcdefghijklmnopq", "ｺﾝﾋﾞﾆおにぎり2345"})
        listing.rows.push_back({QString::fromUtf8(cell), QStringLiteral("x")});
    const QStringList lines = QString::fromStdString(printed(listing, cli::Format::table))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    for (const QString& line : lines) {
        EXPECT_EQ(text::encodeCp932(line)->size(), text::encodeCp932(lines.front())->size())
            << line.toStdString();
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

// Awkward texts, each behind every count of leading units up to a block and more, so that
// each of them meets every edge of the blocks that a conversion takes at once; and with
// enough in front to straddle the edge of a piece (16384 units). Each conversion is held to
// Qt's of the text replaced.
TEST(CliOutput, AwkwardTextsAreConvertedAlikeByEveryConversion) {
    const QString kanji(16, QChar(0x6F22));
    const QString high(QChar(0xD83D));
    const QString low(QChar(0xDE00));
    const std::pair<const char*, QString> cases[] = {
        {"kanji and digits",
         QStringLiteral("07外食(286)21洗剤(300)07ｺﾝﾋﾞﾆ(314)【項目1   185968】")},
        {"a block of kanji", kanji},
        {"a date", QStringLiteral("2026-11-03")},
        {"ASCII up to a pair", QStringLiteral("abcdefgh😀abcdefg") + high},
        {"all three lengths", QStringLiteral("a¢漢a¢漢a¢漢a¢漢a¢漢a¢漢¥×÷")},
        {"a pair", kanji + QStringLiteral("😀") + kanji},
        {"lone halves", kanji + high + u'a' + low + kanji + low + high},
        {"a high half at the end", kanji + high},
        {"backslashes", kanji + QStringLiteral("\\\\C:\\x\\") + kanji},
        {"CR LF and lone CRs", kanji + QStringLiteral("\r\n\r\r\n\n行\r") + kanji},
        {"a CR at the end", kanji + u'\r'},
    };
    const bool fast = cli::fastestUtf8Conversion() == cli::Utf8Conversion::avx2;
    for (const auto& [name, awkward] : cases) {
        for (const qsizetype before : {0, 1, 2, 7, 8, 9, 13, 14, 15, 16, 17, 31, 16383, 16384}) {
            const QString text = QString(before, u'あ') + awkward;
            QString replaced = cli::withYenSigns(text);
            replaced.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const std::string expected = replaced.toStdString();
            const std::string where = std::string(name) + ", " + std::to_string(before) + " before";
            for (const cli::Utf8Conversion conversion :
                 {cli::Utf8Conversion::portable, cli::Utf8Conversion::avx2}) {
                if (conversion == cli::Utf8Conversion::avx2 && !fast) continue;
                std::ostringstream out;
                cli::printExportText(out, text, conversion);
                EXPECT_EQ(out.str(), expected) << where;
            }
            std::string cell(3 * text.size() + 1, '\0');
            cell.resize(cli::writeUtf8(text, cell.data()) - cell.data());
            EXPECT_EQ(cell, text.toStdString()) << where << ", a cell";
        }
    }
    if (!fast) GTEST_SKIP() << "this processor has no AVX2: the portable conversion alone ran";
}

}  // namespace
