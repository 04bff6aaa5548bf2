/*
 * Covers the text layer over the file system: encoding to CP932 and back, the status a failed
 * write returns, and the handling of line ends. The file tests write through a FaultyFileSystem,
 * which counts write calls and can fail a chosen one, and then look at the real scratch directory.
 * The line functions work on plain values and need no files.
 */
#include "store/text_file.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace store {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    support::TempDataDir data;
    support::FaultyFileSystem fs;
};

TEST_F(TextFileTest, TextIsWrittenAsCp932) {
    // The bytes spelled out: the test is what the text becomes on disk, a 0x5C trail byte too.
    ASSERT_TRUE(replaceText(fs, data.path("f"), u"〜繰越ｿ\r\n"_qs));
    EXPECT_EQ(data.read("f"), QByteArray("\x81\x60\x8c\x4a\x89\x7a\xbf\r\n"));
    ASSERT_TRUE(replaceText(fs, data.path("f"), u"表"_qs));
    EXPECT_EQ(data.read("f"), QByteArray("\x95\x5c"));
}

// Decoding must keep even invalid bytes distinguishable, or saving an unchanged file would alter
// it.
TEST_F(TextFileTest, BytesReadAreWrittenBackUnchanged) {
    // Bytes that decode to no character, a 0x5C trail byte and a lead byte cut off at the end.
    const QByteArray bytes("\"0305\x80\xed\x40\x95\x5c\",3,1\r\n\x82");
    data.write("f", bytes);
    const auto content = readText(fs, data.path("f"));
    ASSERT_TRUE(content);
    ASSERT_TRUE(replaceText(fs, data.path("g"), *content));
    EXPECT_EQ(data.read("g"), bytes);
    EXPECT_EQ(readText(fs, data.path("missing")), std::nullopt);
}

TEST_F(TextFileTest, UnencodableTextWritesNothing) {
    data.write("f", "old\r\n");
    // Both writes run while the list is built, before the first check. One aims at an existing
    // file and one at a new name.
    for (const Status& status : {replaceText(fs, data.path("f"), u"\"0305𠮷野家\",3,800\r\n"_qs),
                                 replaceText(fs, data.path("new"), u"😀"_qs)}) {
        EXPECT_FALSE(status.ok);
        EXPECT_FALSE(status.message.isEmpty());
    }
    // The character takes two UTF-16 units, so the message must name the whole pair and not half
    // of it.
    EXPECT_TRUE(replaceText(fs, data.path("x"), u"a𠮷"_qs).message.contains(u"𠮷"));
    // Encoding fails before any write call is made, which is why the old file survives.
    EXPECT_EQ(fs.writes(), 0);
    EXPECT_EQ(data.read("f"), QByteArray("old\r\n"));
    EXPECT_EQ(data.entries(), QStringList{"f"});
}

TEST_F(TextFileTest, FailedWriteNamesTheFile) {
    // The first write call fails, and replaceText must turn that into a message with the file name
    // but without its directory.
    support::FaultyFileSystem failing(1);
    const Status status = replaceText(failing, data.path("Z00"), " 0 \r\n");
    EXPECT_FALSE(status.ok);
    EXPECT_TRUE(status.message.contains(u"Z00"));
    EXPECT_FALSE(status.message.contains(data.prefix()));
    EXPECT_EQ(data.entries(), QStringList());
}

// An added line never glues onto a last line that has no line end.
TEST(WithLineAdded, StartsOnALineOfItsOwn) {
    // A bare CR is completed to CR LF, while a bare LF already ends its line and stays.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"empty file", QByteArray(), "b\r\n"},
        {"ends with CR LF", "a\r\n", "a\r\nb\r\n"},
        {"last line without line end", "a", "a\r\nb\r\n"},
        {"ends with a bare CR", "a\r", "a\r\nb\r\n"},
        {"ends with a bare LF", "a\n", "a\nb\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(withLineAdded(c.before, "b\r\n"), c.after) << c.name;
}

// CR LF counts as one end, but LF CR as two: "a\n\r" gives "a" and an empty line. An end at the
// close of the text starts no further line.
TEST(SplitLines, EachLineEndEndsALine) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& c : cases) {
        // Percent encoding makes the CR and LF of a failing case visible.
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines)
            << QByteArray(c.text).toPercentEncoding().toStdString();
    }
    EXPECT_EQ(joinLines({"a", "", "b"}), u"a\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace store
