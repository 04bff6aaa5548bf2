/*
 * Pins reading numbers out of text and writing them back. Reading takes the number at the front,
 * ignores blanks, stops at the first character that does not fit and gives 0 when there is no
 * number. It exists for text and for CP932 bytes, and the tests hold both to the same results.
 * Writing is checked for its blanks, its minus sign and its rounding.
 */
#include "text/number.h"

#include <gtest/gtest.h>

#include <random>

#include "support/printers.h"
#include "text/cp932.h"

namespace text {
namespace {

struct ValueCase {
    const char* name;
    // UTF-16, so that a row can hold 円 or a full-width digit and still be encoded to CP932 for the
    // second reading.
    const char16_t* input;
    double value;
};

TEST(ValueOf, ReadsTheLeadingNumber) {
    const ValueCase cases[] = {
        {"empty", u"", 0},
        {"no number", u"abc", 0},
        {"only a sign", u"-", 0},
        {"only a point", u".", 0},
        {"plain", u"1500", 1500},
        {"plus sign", u"+100", 100},
        {"negative decimal", u"-3.5", -3.5},
        {"point without leading digit", u".5", 0.5},
        {"comma stops", u"1,500", 1},
        {"kanji stops", u"12円", 12},
        {"full-width digit stops", u"1２", 1},
        {"blanks between digits", u" 1 2", 12},
        {"blanks around sign and point", u" - 3 . 5 ", -3.5},
        {"tab ignored", u"\t7", 7},
        {"exponent", u"1e3", 1000},
        {"signed exponent", u"25E-1", 2.5},
        {"exponent without digits", u"1e", 1},
        {"exponent sign without digits", u"1e+", 1},
        {"second point stops", u"1.2.3", 1.2},
        {"text after number", u"42abc", 42},
        {"overflow is no number", u"1e999", 0},
        {"blanks around digits", u" 300 ", 300},
        {"blank after the sign", u"- 5", -5},
        {"sixteen digits", u"1234567890123456", 1234567890123456},
        {"digits then exponent", u"12 e2", 1200},
    };
    for (const ValueCase& c : cases) {
        // Compared exactly, without tolerance; even the sixteen-digit value lies below 2^53, so a
        // double holds it precisely.
        EXPECT_EQ(valueOf(QString::fromUtf16(c.input)), c.value) << c.name;
        // The encoded text is dereferenced unchecked, so each input must consist of characters
        // that CP932 has.
        EXPECT_EQ(valueOf(QByteArrayView(*encodeCp932(QString::fromUtf16(c.input)))), c.value)
            << c.name << " as CP932 bytes";
    }
}

// The bytes of a file read as their text, over random runs of digits (the inline case up to
// 15 of them and beyond), signs, blanks, points, exponents and what stops a number.
TEST(ValueOf, BytesReadAsTheirText) {
    // The pieces are all ASCII, so the Latin-1 text below is what the same bytes mean in CP932.
    // Eight times "12345" makes 40 digits, far beyond the inline case.
    const char* const pieces[] = {"0", "7", "12345", "-", "+", " ", "\t", ".", "e", ",", "x"};
    // A fixed seed repeats the same texts on each run with the same standard library, so a failing
    // round can be reproduced.
    std::mt19937 random(48);
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes;
        const int count = std::uniform_int_distribution<int>(0, 8)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        ASSERT_EQ(valueOf(QByteArrayView(bytes)), valueOf(QString::fromLatin1(bytes)))
            << bytes.toStdString();
    }
}

// Blanks before and between the digits count: " 1 2,5" gives 4, up to the comma. The e of "1e"
// does not, as no exponent follows it, and 0 means that no number was found.
TEST(NumberLength, CountsTheCharactersTheValueIsReadFrom) {
    EXPECT_EQ(numberLength(u"12円"), 2);
    EXPECT_EQ(numberLength(u" 1 2,5"), 4);
    EXPECT_EQ(numberLength(u"1e"), 1);
    EXPECT_EQ(numberLength(u"-"), 0);
    EXPECT_EQ(numberLength(u"円"), 0);
}

struct TextCase {
    const char* name;
    double value;
    const char* text;
};

TEST(NumberToText, LeadingBlankOrMinusAndNoSeparators) {
    // As doubles, 1.1 * 3 is 3.3000000000000003 and 0.1 + 0.2 is 0.30000000000000004, so the text
    // must be rounded to fewer digits than a double can show. Negative zero gets the blank, not a
    // minus.
    const TextCase cases[] = {
        {"zero", 0, " 0"},
        {"negative zero", -0.0, " 0"},
        {"positive", 5000, " 5000"},
        {"negative", -500, "-500"},
        {"no thousands separator", 1234567, " 1234567"},
        {"binary noise of 1.1*3 hidden", 1.1 * 3, " 3.3"},
        {"binary noise of 0.1+0.2 hidden", 0.1 + 0.2, " 0.3"},
        {"negative fraction", -2.5, "-2.5"},
        {"1e15 without exponent", 1e15, " 1000000000000000"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(numberToText(c.value), QString::fromLatin1(c.text)) << c.name;
    }
}

// plainNumber has no blank in front; numberLine keeps the blank or minus and adds a blank after,
// so 0 becomes " 0 ".
TEST(NumberToText, PlainNumberAndLineDifferOnlyInBlanks) {
    EXPECT_EQ(plainNumber(1500), u"1500");
    EXPECT_EQ(plainNumber(-0.0), u"0");
    EXPECT_EQ(plainNumber(-7), u"-7");
    EXPECT_EQ(numberLine(0), u" 0 ");
    EXPECT_EQ(numberLine(-50), u"-50 ");
}

// The width is a minimum: 100 keeps its three digits.
TEST(TwoDigit, PadsSingleDigits) {
    EXPECT_EQ(twoDigit(0), u"00");
    EXPECT_EQ(twoDigit(5), u"05");
    EXPECT_EQ(twoDigit(12), u"12");
    EXPECT_EQ(twoDigit(100), u"100");
}

}  // namespace
}  // namespace text
