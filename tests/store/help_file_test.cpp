/*
 * Checks how plain help text is split into titled sections, how a keyword finds sections, and what
 * readHelpFile reports for a file it can't give. The table cases call parsePlain directly; the
 * last test hands it to readHelpFile as the parser and so covers the way from file to sections.
 */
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
    QStringList titles;
    const char* keyword;
    // Positions in titles, counted from 0, of the sections whose heading or text holds the
    // keyword.
    std::vector<int> hits;
};

// The plain-text reading; the HTML one is the help window's (tests/app/help_document_tests).
HelpFile parsePlain(const QByteArray& bytes) {
    HelpFile help;
    help.readable = true;
    splitPlainHelp(help, decodeHelp(bytes));
    return help;
}

class HelpFileTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpFileTest, SectionsAndKeywordHits) {
    const HelpCase& c = GetParam();
    const HelpFile help = parsePlain(c.bytes);
    EXPECT_TRUE(help.readable);
    EXPECT_EQ(titles(help), c.titles);
    EXPECT_EQ(sectionsContaining(help, QString::fromUtf8(c.keyword)), c.hits);
}

// Text before the first heading gets a section titled はじめに, so in the first case "Transfer" is in
// section 2, after はじめに (0) and 登録 (1). Text that starts with a heading gets no such section.
// Blanks around the keyword and letter case don't count: " SEARCH " finds both "Search" and
// "search".
INSTANTIATE_TEST_SUITE_P(
    Files, HelpFileTest,
    ::testing::Values(HelpCase{"PlainTextInCp932",
                               *text::encodeCp932("MOZURA\r\n■ 登録\r\n日付を選びます。\r\n"
                                                  "■ 振替\r\n口座から口座へ。Transfer\r\n"),
                               {"はじめに", "登録", "振替"},
                               "transfer",
                               {2}},
                      HelpCase{"KeywordInHeadingsAndTextOfSeveralSections",
                               "# Search\nby item\n# Price\nsearch by price\n",
                               {"Search", "Price"},
                               " SEARCH ",
                               {0, 1}},
                      HelpCase{"KeywordFoundNowhere", "# a\nb", {"a"}, "zzz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadHelpFile, MissingOrUnreadableFileSaysSo) {
    support::MemoryFileSystem fs;
    const HelpFile missing = readHelpFile(fs, "data/MOZURA.HLP", parsePlain);
    EXPECT_FALSE(missing.readable);
    EXPECT_EQ(missing.message, "ヘルプファイル data/MOZURA.HLP が見つかりません。");

    // Now the file exists but can't be read, which has a message of its own.
    fs.files["data/MOZURA.HLP"] = "# a";
    fs.unreadable.insert("data/MOZURA.HLP");
    EXPECT_EQ(readHelpFile(fs, "data/MOZURA.HLP", parsePlain).message,
              "ヘルプファイル data/MOZURA.HLP を読めません。");
    fs.unreadable.clear();
    EXPECT_EQ(titles(readHelpFile(fs, "data/MOZURA.HLP", parsePlain)), QStringList{"a"});
}

}  // namespace
}  // namespace store
