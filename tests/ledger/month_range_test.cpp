/*
 * Checks that checkMonth accepts only a year and a month of two ASCII digits each, with the month
 * from 01 to 12.
 */
#include "ledger/month_range.h"

#include <gtest/gtest.h>

namespace ledger {
namespace {

TEST(CheckMonth, TakesTwoAsciiDigitYearsAndMonthsOfTheYear) {
    // Text that a number parser might accept is refused as well: "-5", " 25" and "1e31" all fail
    // as years.
    const struct {
        const char* year;
        const char* month;
        bool usable;
    } cases[] = {
        {"96", "03", true},    {"00", "01", true},    {"99", "12", true},  {"5", "03", false},
        {"２５", "03", false}, {" 25", "03", false},  {"-5", "03", false}, {"96x", "03", false},
        {"1e31", "03", false}, {"", "03", false},     {"96", "00", false}, {"96", "13", false},
        {"96", "3", false},    {"96", "０３", false}, {"96", "1a", false}, {"96", "", false},
    };
    for (const auto& c : cases) {
        const store::Status status =
            checkMonth({QString::fromUtf8(c.year), QString::fromUtf8(c.month)});
        EXPECT_EQ(status.ok, c.usable) << c.year << '/' << c.month;
        // A message must come with each refusal and with no accepted month.
        EXPECT_EQ(status.message.isEmpty(), c.usable) << c.year << '/' << c.month;
    }
}

}  // namespace
}  // namespace ledger
