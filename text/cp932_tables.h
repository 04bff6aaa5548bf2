#pragma once

#include <array>
#include <cstdint>

namespace text::cp932 {

inline constexpr char16_t kNone = 0xFFFF;        // a noncharacter: no byte sequence decodes to it
inline constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80..U+DCFF carry raw bytes
inline constexpr uint16_t kSingleByte = 0x0100;

// The code page as tables: only the characters that survive a round trip through Qt's
// windows-31j codec, so that decoding and encoding never change a byte. Read from the codec
// when the program is built (text/cp932_tables_gen.cpp), so that no start pays for it.
struct Tables {
    std::array<char16_t, 256> singleOrEscape;  // what a byte decodes to on its own
    std::array<char16_t, 0x10000> pairs;       // lead << 8 | trail; kNone for no character
    // kSingleByte | byte, or lead << 8 | trail; 0 for a character without a CP932 form.
    std::array<uint16_t, 0x10000> bytesOf;
    bool asciiIsItself;  // bytes below 0x80 decode to themselves
};

extern const Tables kTables;

}  // namespace text::cp932
