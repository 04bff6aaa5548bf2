#include "store/help_file.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"
#include "support/printers.h"

namespace store {
namespace {

QStringList titles(const HelpFile& help) {
    QStringList out;
    for (const HelpSection& section : help.sections) out.append(section.title);
    return out;
}

struct HelpCase {
    const char* name;
    QByteArray bytes;
    bool html;
    QStringList titles;
    const char* keyword;
    std::vector<int> hits;
};

class HelpFileTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpFileTest, SectionsAndKeywordHits) {
    const HelpCase& c = GetParam();
    const HelpFile help = parseHelp(c.bytes);
    EXPECT_TRUE(help.readable);
    EXPECT_EQ(help.html, c.html);
    EXPECT_EQ(titles(help), c.titles);
    EXPECT_EQ(sectionsContaining(help, QString::fromUtf8(c.keyword)), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpFileTest,
    ::testing::Values(
        HelpCase{"HtmlInUtf8",
                 "<html><head><title>x</title><style>p{}</style></head><body>"
                 "<p>家計簿の使い方</p><h1>登録</h1><p>OK(&amp;R)を押します</p>"
                 "<H2 class=\"a\">検索</H2><p>品目で<b>検索</b>します</p></body></html>",
                 true,
                 {"はじめに", "登録", "検索"},
                 "(&R)",
                 {1}},
        HelpCase{"PlainTextInCp932",
                 *text::encodeCp932("MOZURA\r\n■ 登録\r\n日付を選びます。\r\n"
                                    "■ 振替\r\n口座から口座へ。Transfer\r\n"),
                 false,
                 {"はじめに", "登録", "振替"},
                 "transfer",
                 {2}},
        HelpCase{"KeywordInHeadingsAndTextOfSeveralSections",
                 "# Search\nby item\n# Price\nsearch by price\n",
                 false,
                 {"Search", "Price"},
                 " SEARCH ",
                 {0, 1}},
        HelpCase{"KeywordOfAnyWidthOrKana",
                 "<h1>日付ｿｰﾄ</h1><p>並べます</p><h1>けんさく</h1><p>ＡＢＣ</p>",
                 true,
                 {"日付ｿｰﾄ", "けんさく"},
                 "ソート",
                 {0}},
        HelpCase{"KatakanaKeywordFindsHiraganaAndFullWidthLetters",
                 "<h1>ケンサク</h1><p>abc</p><h1>x</h1><p>ａｂｃ</p>",
                 true,
                 {"ケンサク", "x"},
                 "けんさく",
                 {0}},
        HelpCase{"FullWidthKeywordFindsAscii",
                 "<h1>a</h1><p>abc</p><h1>x</h1><p>ＡＢＣ</p>",
                 true,
                 {"a", "x"},
                 "ａｂｃ",
                 {0, 1}},
        HelpCase{"KeywordFoundNowhere", "<h1>a</h1>b", true, {"a"}, "zzz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadHelpFile, MissingOrUnreadableFileSaysSo) {
    support::MemoryFileSystem fs;
    const HelpFile missing = readHelpFile(fs, "data/MOZURA.HLP");
    EXPECT_FALSE(missing.readable);
    EXPECT_EQ(missing.message, "ヘルプファイル data/MOZURA.HLP が見つかりません。");

    fs.files["data/MOZURA.HLP"] = "<h1>a</h1>";
    fs.unreadable.insert("data/MOZURA.HLP");
    EXPECT_EQ(readHelpFile(fs, "data/MOZURA.HLP").message,
              "ヘルプファイル data/MOZURA.HLP を読めません。");
    fs.unreadable.clear();
    EXPECT_EQ(titles(readHelpFile(fs, "data/MOZURA.HLP")), QStringList{"a"});
}

}  // namespace
}  // namespace store
