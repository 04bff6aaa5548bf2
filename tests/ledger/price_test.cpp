#include "ledger/price.h"

#include <gtest/gtest.h>

#include "text/number.h"

namespace {

struct PriceCase {
    const char* expression;
    const char* shown;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << '"' << c.expression << '"';
}

class PriceExpression : public testing::TestWithParam<PriceCase> {};

TEST_P(PriceExpression, ShowsValueAsNumberText) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(text::numberToText(ledger::priceValue(QString::fromUtf8(c.expression))),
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
                    // 25 terms: beyond the 20 the old evaluation held, every term still counts.
                    PriceCase{"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", " 25"}));

}  // namespace
