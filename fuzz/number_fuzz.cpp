// The value of a text and the price expression: no input overflows a conversion, and a
// number the program writes, once read back, keeps its text.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "ledger/price.h"
#include "text/number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString typed = QString::fromUtf8(fuzzBytes(data, size));
    const double value = text::valueOf(typed);
    FUZZ_REQUIRE(text::numberLength(typed) <= typed.size());
    if (std::isfinite(value)) {
        // Fifteen significant digits may round once; from then on the text stays.
        const QString written = text::numberToText(text::valueOf(text::numberToText(value)));
        FUZZ_REQUIRE(text::numberToText(text::valueOf(written)) == written);
    }
    const ledger::PriceReading price = ledger::readPrice(typed);
    (void)ledger::unreadMessage(price);
    (void)ledger::readsAsZeroByMistake(price);
    return 0;
}
