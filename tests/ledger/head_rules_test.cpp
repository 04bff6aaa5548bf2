/*
 * Runs three checks on heads against tables of inputs and expected answers. isCarryOverLike looks
 * at the item text alone, headDay turns a typed day into the two digits a head stores, and
 * hasHeadDay looks for such a day in a finished head, right after the two-digit month. The typed
 * form is lenient and the stored form strict, so an input good for one can fail the other.
 */
#include <gtest/gtest.h>

#include "ledger/carry_over_like.h"
#include "ledger/head_day.h"

namespace ledger {
namespace {

// The one rule every writer of a head applies: what the readers would take for a carry-over.
TEST(CarryOverLike, ItemsThatEndInTheCarryOverWord) {
    // Blanks after the word do not hide it, tab and full-width space included, but a gap inside it
    // (繰 越) or text after it (前月繰越分) does.
    const struct {
        const char* item;
        bool like;
    } cases[] = {
        {"前月繰越", true},
        {"繰越", true},
        {"0301繰越", true},
        {"次期繰越 ", true},
        {"次期繰越\t", true},
        {"次期繰越　", true},
        {"振替>前月繰越", true},
        {"前月繰越分", false},
        {"繰越金の利息", false},
        {"繰", false},
        {"越", false},
        {"くりこし", false},
        {"", false},
        {"給料", false},
        {"繰 越", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCarryOverLike(QString::fromUtf8(c.item)), c.like) << c.item;
}

TEST(HeadDay, TypedDayAsTheHeadHoldsIt) {
    const struct {
        const char* typed;
        const char* day;  // nullptr: refused
    } cases[] = {
        {"1", "01"},     {"01", "01"},     {"9", "09"},      {"31", "31"},     {"１", "01"},
        {"３１", "31"},  {" 5 ", "05"},    {"　５", "05"},   {"0", nullptr},   {"00", nullptr},
        {"32", nullptr}, {"", nullptr},    {"a", nullptr},   {"1a", nullptr},  {"-1", nullptr},
        {"+1", nullptr}, {"1.5", nullptr}, {"001", nullptr}, {"1 2", nullptr},
    };
    for (const auto& c : cases) {
        const auto day = headDay(QString::fromUtf8(c.typed));
        if (c.day)
            EXPECT_EQ(day, std::optional(QString::fromLatin1(c.day))) << c.typed;
        else
            EXPECT_FALSE(day) << c.typed;
    }
}

TEST(HeadDay, HeadHoldsItsDayAfterTheMonth) {
    for (const char* head : {"0301繰越", "0312パン", "1231x", "0101"})
        EXPECT_TRUE(hasHeadDay(QString::fromUtf8(head))) << head;
    // In 121給料 the two places after the month hold "1給", which is no day. Full-width １２ fails here
    // although headDay takes full-width digits.
    for (const char* head : {"121給料", "0300x", "0332x", "03", "", "03１２x", "03 1x", "031"})
        EXPECT_FALSE(hasHeadDay(QString::fromUtf8(head))) << head;
}

}  // namespace
}  // namespace ledger
