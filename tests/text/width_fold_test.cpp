/*
 * Pins which full-width characters become ASCII: digits, the signs ＋ ＊ － ． and the blank U+3000.
 * Others stay, so "１，５００円" keeps its wide comma and becomes "1，500円".
 */
#include "text/width_fold.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace text {
namespace {

struct FoldCase {
    const char* name;
    const char16_t* input;
    const char16_t* folded;
};

TEST(FoldWidth, FullWidthNumberFormsBecomeAscii) {
    const FoldCase cases[] = {
        {"all digits", u"０１２３４５６７８９", u"0123456789"},
        {"expression signs", u"１００＋２０＊３－．５", u"100+20*3-.5"},
        {"full-width blank", u"\u3000１", u" 1"},
        {"ascii unchanged", u"12*3+4", u"12*3+4"},
        {"other full-width forms kept", u"１，５００円￥ｅ", u"1，500円￥ｅ"},
        {"empty", u"", u""},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(foldWidth(QString::fromUtf16(c.input)), QString::fromUtf16(c.folded)) << c.name;
    }
}

}  // namespace
}  // namespace text
