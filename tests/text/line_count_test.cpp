/*
 * Pins what counts as a line: a carriage return ends one, with or without a line feed after it,
 * and text after the last break adds one more.
 */
#include "text/line_count.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    const char* text;
    int lines;
};

// Prints the name alone, as the text itself would put raw line breaks into the test output.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineCount : public testing::TestWithParam<LineCase> {};

TEST_P(LineCount, CountsBreaksAndTextAfterTheLast) {
    EXPECT_EQ(text::countLines(QString::fromUtf8(GetParam().text)), GetParam().lines);
}

// "a\r\n\r\n" has two breaks and nothing after them, so 2; "a\nb\n" has no carriage return and is
// one unbroken line.
INSTANTIATE_TEST_SUITE_P(Texts, LineCount,
                         testing::Values(LineCase{"Empty", "", 0},
                                         LineCase{"OneLineWithoutBreak", "a", 1},
                                         LineCase{"OneLineWithBreak", "a\r\n", 1},
                                         LineCase{"LastLineWithoutBreak", "a\r\nb", 2},
                                         LineCase{"OnlyABreak", "\r\n", 1},
                                         LineCase{"EmptyLastLine", "a\r\n\r\n", 2},
                                         LineCase{"BareCarriageReturns", "a\rb\r", 2},
                                         LineCase{"LineFeedsAreNoBreaks", "a\nb\n", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
