/*
 * Pins the arithmetic on two-digit years and months: steps that wrap between 99 and 00, the
 * century a year falls in, the length of a month and the key of a date. Keys stay text with
 * leading zeros, while calendar years and months are plain numbers that can be compared.
 */
#include "text/month.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace text {
namespace {

TEST(MonthStep, YearsWrapBetween99And00) {
    EXPECT_EQ(yearUp("99"), u"00");
    EXPECT_EQ(yearUp("08"), u"09");
    EXPECT_EQ(yearUp("09"), u"10");
    EXPECT_EQ(yearDown("00"), u"99");
    EXPECT_EQ(yearDown("10"), u"09");
}

// Each row steps the same month both ways, so {"97", "01"} goes up to {"97", "02"} and down to
// {"96", "12"}.
TEST(MonthStep, MonthsCrossTheYearEnd) {
    const struct {
        MonthKey from;
        MonthKey up;
        MonthKey down;
    } cases[] = {
        {{"96", "05"}, {"96", "06"}, {"96", "04"}}, {{"96", "09"}, {"96", "10"}, {"96", "08"}},
        {{"96", "12"}, {"97", "01"}, {"96", "11"}}, {{"97", "01"}, {"97", "02"}, {"96", "12"}},
        {{"99", "12"}, {"00", "01"}, {"99", "11"}}, {{"00", "01"}, {"00", "02"}, {"99", "12"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monthUp(c.from), c.up) << c.from.key().toStdString();
        EXPECT_EQ(monthDown(c.from), c.down) << c.from.key().toStdString();
    }
}

// The calendar month is the four-digit year times 100 plus the month: {"89", "01"} is 2089 * 100 +
// 1 = 208901.
TEST(CalendarMonth, YearsBelow90AreThisCentury) {
    EXPECT_EQ(calendarYear("89"), 2089);
    EXPECT_EQ(calendarYear("90"), 1990);
    EXPECT_EQ(calendarYear("00"), 2000);
    EXPECT_EQ(calendarMonth({"89", "01"}), 208901);
    EXPECT_EQ(calendarMonth({"90", "12"}), 199012);
    // So that stepping over 99/00 keeps months in order.
    EXPECT_LT(calendarMonth({"99", "12"}), calendarMonth({"00", "01"}));
}

// A month outside 1 to 12 has 0 days, which no real month has.
TEST(DaysInMonth, LeapYearsAndInvalidMonths) {
    EXPECT_EQ(daysInMonth("96", 2), 29);
    EXPECT_EQ(daysInMonth("95", 2), 28);
    EXPECT_EQ(daysInMonth("00", 2), 29);
    EXPECT_EQ(daysInMonth("95", 1), 31);
    EXPECT_EQ(daysInMonth("95", 4), 30);
    EXPECT_EQ(daysInMonth("95", 12), 31);
    EXPECT_EQ(daysInMonth("95", 0), 0);
    EXPECT_EQ(daysInMonth("95", 13), 0);
}

TEST(MonthOfDate, TwoDigitYearAndMonth) {
    EXPECT_EQ(monthOfDate(QDate(2003, 4, 9)), (MonthKey{"03", "04"}));
    EXPECT_EQ(monthOfDate(QDate(1999, 12, 31)), (MonthKey{"99", "12"}));
}

}  // namespace
}  // namespace text
