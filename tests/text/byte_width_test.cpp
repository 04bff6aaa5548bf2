/*
 * Pins down text widths counted in bytes, and the cutting and padding that rest on them.
 */
#include "text/byte_width.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace text {
namespace {

TEST(ByteWidth, FullWidthCountsTwo) {
    // Half-width ｱ and A count 1 each, い counts 2.
    EXPECT_EQ(byteWidth(u"ｱいA"_qs), 4);
    EXPECT_EQ(byteWidth(QString()), 0);
    EXPECT_EQ(byteWidth(u"繰越 5000"_qs), 9);
}

TEST(ByteWidth, CutsNeverSplitAFullWidthCharacter) {
    const QString s = u"aあいb"_qs;  // widths 1 2 2 1
    // At 2 bytes あ would end at byte 3, so the left cut keeps only "a"; the right cut likewise
    // keeps only "b". A count of 9 exceeds the full width of 6 and returns the whole string.
    const struct {
        int bytes;
        const char16_t* left;
        const char16_t* right;
    } cases[] = {
        {0, u"", u""},
        {1, u"a", u"b"},
        {2, u"a", u"b"},
        {3, u"aあ", u"いb"},
        {4, u"aあ", u"いb"},
        {5, u"aあい", u"あいb"},
        {6, u"aあいb", u"aあいb"},
        {9, u"aあいb", u"aあいb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leftBytes(s, c.bytes), QString::fromUtf16(c.left)) << c.bytes;
        EXPECT_EQ(rightBytes(s, c.bytes), QString::fromUtf16(c.right)) << c.bytes;
    }
}

TEST(ByteWidth, PaddingFillsToTheWidthInBytes) {
    // あ fills 2 of the 5, leaving three spaces.
    EXPECT_EQ(padRight(u"あ"_qs, 5), u"あ   ");
    EXPECT_EQ(padLeft(u"ｱい"_qs, 5), u"  ｱい");
    EXPECT_EQ(padRight(u"あいう"_qs, 4), u"あいう");  // never shortened
    EXPECT_EQ(padLeft(u"abc"_qs, 3), u"abc");
    // A cut dropping a full-width character is filled back to the column width.
    EXPECT_EQ(padRight(leftBytes(u"aあい"_qs, 4), 4), u"aあ ");
}

}  // namespace
}  // namespace text
