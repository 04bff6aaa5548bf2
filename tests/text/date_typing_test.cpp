/*
 * Pins how typed characters change a two-character month field and when a year or day field starts
 * over. The typing cases form a parameterized suite in which each result is fed back in as the
 * next field, so a row describes a whole run of keystrokes.
 */
#include "text/date_typing.h"

#include <gtest/gtest.h>

namespace {

// Each step types one character into the month field.
struct MonthTypingCase {
    const char* name;
    const char* start;
    const char* digits;
    // One expected field for each character of `digits`, dropped characters included: "a－" typed
    // on "04" lists "04" twice.
    std::vector<const char*> texts;
};

void PrintTo(const MonthTypingCase& c, std::ostream* os) {
    *os << '"' << c.start << "\" + " << c.digits;
}

class MonthTyping : public testing::TestWithParam<MonthTypingCase> {};

TEST_P(MonthTyping, ShiftsDigitsIn) {
    const MonthTypingCase& c = GetParam();
    QString field = QString::fromLatin1(c.start);
    const QString digits = QString::fromUtf8(c.digits);
    // From "01", the digits 2, 3, 0 give "12", then "03" because 23 is no month, then "00" because
    // 30 is none either.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        field = text::monthAfterTyping(field, digits.sliced(i, 1));
        EXPECT_EQ(field, QString::fromLatin1(c.texts[i])) << "after digit " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MonthTyping,
    testing::Values(MonthTypingCase{"From01", "01", "230", {"12", "03", "00"}},
                    MonthTypingCase{"From04", "04", "5", {"05"}},
                    MonthTypingCase{"FromEmpty", "", "7", {"07"}},
                    MonthTypingCase{"From10", "10", "0", {"00"}},
                    MonthTypingCase{"OneCharacter", "1", "1", {"11"}},
                    MonthTypingCase{"FullWidth", "01", "２３０", {"12", "03", "00"}},
                    MonthTypingCase{"NonDigitsDropped", "04", "a－", {"04", "04"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Several characters in one call act like single keystrokes: "２５" on "04" passes through "02" and
// ends at "05".
TEST(MonthTyping, CommittedTextShiftsEachDigitIn) {
    EXPECT_EQ(text::monthAfterTyping("", u"１２"), "12");
    EXPECT_EQ(text::monthAfterTyping("04", u"２５"), "05");
}

// Just one zero is put in front, so an empty field becomes "0" and not "00".
TEST(MonthCompletion, PadsToTwoCharacters) {
    EXPECT_EQ(text::completedMonth("5"), "05");
    EXPECT_EQ(text::completedMonth("11"), "11");
    EXPECT_EQ(text::completedMonth(""), "0");
}

TEST(YearAndDayTyping, FullFieldStartsAfresh) {
    EXPECT_TRUE(text::startsAfresh("96"));
    EXPECT_FALSE(text::startsAfresh("9"));
    EXPECT_FALSE(text::startsAfresh(""));
}

}  // namespace
