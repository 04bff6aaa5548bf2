// The CP932 decoder and encoder: anything decodes without harm, and bytes that are the
// encoding of a text come back unchanged through decoding and encoding.
#include "fuzz/fuzz_support.h"
#include "text/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = text::decodeCp932(fuzzBytes(data, size));
    const auto bytes = text::encodeCp932(text);
    if (!bytes) {
        FUZZ_REQUIRE(!text::firstUnencodable(text).isEmpty());
        return 0;
    }
    FUZZ_REQUIRE(text::decodeCp932(*bytes) == text);
    FUZZ_REQUIRE(text::encodeCp932(text::decodeCp932(*bytes)) == *bytes);
    return 0;
}
