/*
 * Reads typed price expressions, sums of products, and checks the value, the text shown for it and
 * the message about characters that could not be read. One group of cases goes through the number
 * formatter; the other checks the whole reading, including whether a zero came from a mistake.
 */
#include "ledger/price.h"

#include <gtest/gtest.h>

#include "text/number.h"

namespace {

struct PriceCase {
    const char* expression;
    const char* shown;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PriceCase; a failure then prints the expression.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << '"' << c.expression << '"';
}

class PriceExpression : public testing::TestWithParam<PriceCase> {};

// The formatter puts a blank where a minus would stand, hence " 24" beside "-70".
TEST_P(PriceExpression, ShowsValueAsNumberText) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(text::numberToText(ledger::readPrice(QString::fromUtf8(c.expression)).value),
              QString::fromUtf8(c.shown))
        << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Terms, PriceExpression,
    testing::Values(PriceCase{"2*3*4", " 24"}, PriceCase{"100*3+200", " 500"},
                    PriceCase{"+100", " 100"}, PriceCase{"100*", " 0"}, PriceCase{"1500", " 1500"},
                    PriceCase{"1,500", " 1"}, PriceCase{"", " 0"}, PriceCase{"12円", " 12"},
                    PriceCase{"1.1*3", " 3.3"}, PriceCase{"0.5*3", " 1.5"},
                    PriceCase{"-100+30", "-70"}, PriceCase{"-5*2", "-10"},
                    PriceCase{"2 * 3 + 1", " 7"},
                    // 25 terms: a long sum loses none of its terms.
                    PriceCase{"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", " 25"}));

// A typed price: the value the field shows, the message naming what was not read, and whether
// registering refuses it.
struct TypedPriceCase {
    const char* name;
    const char* typed;
    double value;
    const char* message;
    // True where the value is zero though no zero was typed: "", "100*" and "¥1,500" are refused,
    // while "0" and "0*5" pass.
    bool refused;
};

TEST(TypedPrice, ValueMessageAndRefusal) {
    // Each term is read as far as it goes and its rest is named: "1,500+2,000" gives 1 + 2 = 3 and
    // names both ",500" and ",000". A minus can open a number but does not subtract, so "100-20"
    // stays 100.
    const TypedPriceCase cases[] = {
        {"full-width digits", "１００", 100, "", false},
        {"full-width expression", "１００＋２０＊３", 160, "", false},
        {"full-width blank", "　１００", 100, "", false},
        {"full-width minus and point", "２＊－１．５", -3, "", false},
        {"thousands separator", "1,500", 1, "値段の「,500」は読めませんでした", false},
        {"full-width separator named as typed", "１，５００", 1,
         "値段の「，５００」は読めませんでした", false},
        {"yen sign", "¥1,500", 0, "値段の「¥1,500」は読めませんでした", true},
        {"yen after the number", "12円", 12, "値段の「円」は読めませんでした", false},
        {"letters in a term", "12+abc", 12, "値段の「abc」は読めませんでした", false},
        {"each term named", "1,500+2,000", 3, "値段の「,500」「,000」は読めませんでした", false},
        {"minus is no operator", "100-20", 100, "値段の「-20」は読めませんでした", false},
        {"sum of products", "100*3+80", 380, "", false},
        {"doubled plus", "100++5", 105, "", false},
        {"trailing star", "100*", 0, "", true},
        {"empty", "", 0, "", true},
        {"blanks only", "　 ", 0, "", true},
        {"typed zero", "0", 0, "", false},
        {"zero product", "0*5", 0, "", false},
    };
    for (const TypedPriceCase& c : cases) {
        const ledger::PriceReading reading = ledger::readPrice(QString::fromUtf8(c.typed));
        // Exact comparison of doubles works because the expected values are whole numbers.
        EXPECT_EQ(reading.value, c.value) << c.name;
        EXPECT_EQ(ledger::unreadMessage(reading), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(ledger::readsAsZeroByMistake(reading), c.refused) << c.name;
    }
}

}  // namespace
