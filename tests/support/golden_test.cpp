/*
 * Checks the text a golden comparison fails with: none for equal bytes, otherwise the first
 * differing line, decoded and with its line end made visible.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include "support/cp932_bytes.h"
#include "support/printers.h"

namespace {

TEST(GoldenFiles, NameTheFirstDifferingLineDecoded) {
    const QByteArray expected = support::cp932("a\r\n繰越\r\n");
    EXPECT_EQ(support::firstDifference(expected, expected), QString());
    EXPECT_EQ(support::firstDifference("a\r\nb\r\n", expected),
              QStringLiteral("line 2: expected «繰越<CR><LF>», got «b<CR><LF>»"));
    EXPECT_EQ(support::firstDifference("a\r\n", expected),
              QStringLiteral("line 2: expected «繰越<CR><LF>», got (end)"));
}

}  // namespace
