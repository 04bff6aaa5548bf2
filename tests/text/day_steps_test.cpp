/*
 * Checks stepping a yy/mm/dd date one day up or down, inside a month and over the ends of months,
 * years and the 99/00 turn. Rows hold whole dates as text; the parameterized test cuts them into
 * month key and day, makes the step and joins the result again to compare it. Months that are no
 * calendar month have a test of their own.
 */
#include "text/day_steps.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    const char* name;
    bool up;
    const char* before;  // yy/mm/dd
    const char* after;   // yy/mm/dd
    // Whether the step lands in another month, which a step over the new year also does.
    bool monthChanged;
};

void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.before << (c.up ? " up" : " down");
}

// Sections count from 0, so "96/02/28" gives {"96", "02"}; the day is section 2 and is cut off
// separately by the test.
text::MonthKey monthOf(const QString& date) {
    return {date.section(u'/', 0, 0), date.section(u'/', 1, 1)};
}

class DayButtons : public testing::TestWithParam<DayCase> {};

TEST_P(DayButtons, StepsTheDate) {
    const DayCase& c = GetParam();
    const QString before = QString::fromLatin1(c.before);
    const QString day = before.section(u'/', 2, 2);
    const auto step =
        c.up ? text::dayUp(monthOf(before), day) : text::dayDown(monthOf(before), day);
    // Must end the test on an empty step, because the next lines dereference it.
    ASSERT_TRUE(step);
    EXPECT_EQ(step->month.year + u'/' + step->month.month + u'/' + step->day,
              QString::fromLatin1(c.after));
    EXPECT_EQ(step->monthChanged, c.monthChanged);
}

// Year 00 is 2000, a leap year since 400 divides it. The last row keeps month 13 usable as long as
// the step down stays inside it: 15 becomes 14.
INSTANTIATE_TEST_SUITE_P(
    CalendarRules, DayButtons,
    testing::Values(DayCase{"LeapFebruaryHas29", true, "96/02/28", "96/02/29", false},
                    DayCase{"PlainFebruaryEndsAt28", true, "95/02/28", "95/03/01", true},
                    DayCase{"Year00IsLeap", true, "00/02/28", "00/02/29", false},
                    DayCase{"UpOverNewYear", true, "96/12/31", "97/01/01", true},
                    DayCase{"UpOver99", true, "99/12/31", "00/01/01", true},
                    DayCase{"UpInsideMonth", true, "96/04/15", "96/04/16", false},
                    DayCase{"UpFromApril30", true, "96/04/30", "96/05/01", true},
                    DayCase{"DownOverNewYear", false, "97/01/01", "96/12/31", true},
                    DayCase{"DownOver00", false, "00/01/01", "99/12/31", true},
                    DayCase{"DownIntoLeapFebruary", false, "96/03/01", "96/02/29", true},
                    DayCase{"DownIntoPlainFebruary", false, "97/03/01", "97/02/28", true},
                    DayCase{"DownIntoApril", false, "96/05/01", "96/04/30", true},
                    DayCase{"DownIntoJuly", false, "96/08/01", "96/07/31", true},
                    DayCase{"DownInsideMonth", false, "96/04/15", "96/04/14", false},
                    DayCase{"DownInsideOddMonth", false, "96/13/15", "96/13/14", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused steps down start from day 01, where they would have to leave the month; steps up are
// refused even from 05.
TEST(DayButtons, MonthOutsideTheYearGivesNoStep) {
    EXPECT_FALSE(text::dayUp({"96", "13"}, "05"));
    EXPECT_FALSE(text::dayUp({"96", "00"}, "05"));
    EXPECT_FALSE(text::dayUp({"96", "ab"}, "05"));
    EXPECT_FALSE(text::dayDown({"96", "13"}, "01"));
    EXPECT_FALSE(text::dayDown({"96", ""}, "01"));
}

}  // namespace
