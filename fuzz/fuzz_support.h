#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

// A property of a fuzz target that does not hold: abort, so that the fuzzer keeps the input.
#define FUZZ_REQUIRE(condition)         \
    do {                                \
        if (!(condition)) std::abort(); \
    } while (false)

inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
