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
// Only the rows of the lead bytes and the 256-code-point pages that hold a CP932 character
// are kept: 82 KiB instead of 257 KiB, so a start maps 0.11 MiB less of them (smaps as its
// event loop ends). The row's look-up costs a decode 2% (callgrind: BM_SearchByItem 550.6M →
// 561.9M instructions, BM_CategoryReport33x200 47.66M → 48.61M).
struct Tables {
    std::array<char16_t, 256> singleOrEscape;  // what a byte decodes to on its own
    // The row of a byte's pairs in kPairRows; row 0, of a byte that begins no pair, holds kNone
    // for every trail byte.
    std::array<uint8_t, 256> pairRowOf;
    // The page of a code point's high byte in `bytesPages`; page 0 holds no character.
    std::array<uint8_t, 256> bytesPageOf;
};

extern const Tables kTables;
// What a lead byte and a trail byte decode to; kNone for no character.
extern const std::array<char16_t, 256> kPairRows[];
// kSingleByte | byte, or lead << 8 | trail; 0 for a character without a CP932 form.
extern const std::array<uint16_t, 256> kBytesPages[];

inline char16_t pairOf(unsigned char lead, unsigned char trail) {
    return kPairRows[kTables.pairRowOf[lead]][trail];
}

inline uint16_t bytesOf(char16_t u) {
    return kBytesPages[kTables.bytesPageOf[u >> 8]][u & 0xFF];
}

}  // namespace text::cp932
