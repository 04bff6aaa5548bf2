#include "cli/output.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#define MOZURA_AVX2_BLOCKS 1
#include <immintrin.h>
#endif

#include "cli/command.h"

namespace cli {

namespace {

// Each unit of the basic plane as its UTF-8 bytes, the first in the lowest byte, and their
// count in the highest; 0 for the units that need a look at what follows (surrogates) or
// that an export text replaces (the backslash and CR).
constexpr std::array<std::uint32_t, 0x10000> utf8Table() {
    std::array<std::uint32_t, 0x10000> table{};
    for (std::uint32_t c = 0; c < table.size(); ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c == u'\\' || c == u'\r') continue;
        if (c < 0x80)
            table[c] = 1u << 24 | c;
        else if (c < 0x800)
            table[c] = 2u << 24 | (0x80 | (c & 0x3F)) << 8 | (0xC0 | c >> 6);
        else
            table[c] = 3u << 24 | (0x80 | (c & 0x3F)) << 16 | (0x80 | (c >> 6 & 0x3F)) << 8 |
                       (0xE0 | c >> 12);
    }
    return table;
}

constexpr std::array<std::uint32_t, 0x10000> kUtf8 = utf8Table();

// Converts the units from p up to `stop`, looking on to `end` for the second half of a pair
// or the LF of a CR LF; an export text's backslashes become yen signs and its CR LFs LFs.
// A unit of the table is one load and one store of four bytes, where working the bytes out
// took a branch for each kind of unit (callgrind, BM_CliReportTenYears: 132.7 M → 89.5 M
// instructions converting the report).
template <bool exportText>
unsigned char* utf8Of(const char16_t*& p, const char16_t* const stop, const char16_t* const end,
                      unsigned char* out) {
    while (p < stop) {
#if defined(__SSE2__)
        // In an export text, the ASCII that leads the next eight units at once, then the
        // units up to the next ASCII one through the table: a report's lines run a few digits
        // and brackets between their kanji (callgrind, BM_CliReportTenYears: converting the
        // report 89.5 M → 52.3 M instructions). Eight bytes are stored, the place after the
        // ASCII being written over next, as the table's stores are. A table's cells, a few
        // units each, went 1.7 M → 2.0 M that way: past their leading ASCII (writeUtf8) they go
        // unit by unit.
        if (exportText && stop - p >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i ascii = asciiUnits(units);
            const __m128i replaced = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u'\\')),
                                                  _mm_cmpeq_epi16(units, _mm_set1_epi16(u'\r')));
            const __m128i plain = _mm_andnot_si128(replaced, ascii);
            const unsigned leading =
                unsigned(std::countr_one(unsigned(_mm_movemask_epi8(plain)))) / 2;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
            out += leading;
            p += leading;
            if (leading == 8) continue;
        }
#endif
        do {
            const char16_t c = *p++;
            if (const std::uint32_t bytes = kUtf8[c]) {
                if constexpr (std::endian::native == std::endian::little) {
                    std::memcpy(out, &bytes, 4);  // the place after them is written over next
                    out += bytes >> 24;
                } else {
                    for (std::uint32_t i = 0; i < bytes >> 24; ++i)
                        *out++ = static_cast<unsigned char>(bytes >> 8 * i);
                }
            } else if (c == u'\\') {
                if constexpr (exportText) {
                    *out++ = 0xC2;  // U+00A5 YEN SIGN
                    *out++ = 0xA5;
                } else {
                    *out++ = '\\';
                }
            } else if (c == u'\r') {
                const bool lineEnd = exportText && p != end && *p == u'\n';
                p += lineEnd;
                *out++ = lineEnd ? '\n' : '\r';
            } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
                const char32_t u = QChar::surrogateToUcs4(c, *p++);
                *out++ = static_cast<unsigned char>(0xF0 | u >> 18);
                *out++ = static_cast<unsigned char>(0x80 | (u >> 12 & 0x3F));
                *out++ = static_cast<unsigned char>(0x80 | (u >> 6 & 0x3F));
                *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
            } else {
                *out++ = '?';
            }
        } while (exportText && p < stop && *p >= 0x80);
    }
    return out;
}

#if defined(MOZURA_AVX2_BLOCKS)
// For eight units as two halves of four lanes of four bytes, each lane holding a unit's UTF-8
// of one or three bytes from the lowest byte on: the byte shuffle that packs each half's bytes
// together, the count of the first half's bytes and of all. Bit k of the index is set when
// unit k takes three bytes.
struct LanePacking {
    std::array<std::array<std::uint8_t, 32>, 256> shuffles{};
    std::array<std::uint8_t, 256> firstHalfLengths{};
    std::array<std::uint8_t, 256> lengths{};
};

constexpr LanePacking lanePacking() {
    LanePacking packing;
    for (unsigned index = 0; index < 256; ++index) {
        auto& shuffle = packing.shuffles[index];
        std::fill(shuffle.begin(), shuffle.end(), 0x80);  // a zero byte, written over next
        unsigned length = 0;
        for (unsigned half = 0; half < 2; ++half) {
            unsigned at = 0;
            for (unsigned lane = 0; lane < 4; ++lane) {
                const unsigned bytes = index >> (4 * half + lane) & 1 ? 3 : 1;
                for (unsigned byte = 0; byte < bytes; ++byte)
                    shuffle[16 * half + at++] = static_cast<std::uint8_t>(4 * lane + byte);
            }
            if (half == 0) packing.firstHalfLengths[index] = static_cast<std::uint8_t>(at);
            length += at;
        }
        packing.lengths[index] = static_cast<std::uint8_t>(length);
    }
    return packing;
}

constexpr LanePacking kLanePacking = lanePacking();

#define MOZURA_AVX2 __attribute__((target("avx2")))

// Eight units' lanes packed and stored at `out`; returns the end of their bytes.
MOZURA_AVX2 inline unsigned char* packed(__m256i lanes, unsigned index, unsigned char* out) {
    const __m256i bytes = _mm256_shuffle_epi8(
        lanes,
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLanePacking.shuffles[index].data())));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + kLanePacking.firstHalfLengths[index]),
                     _mm256_extracti128_si256(bytes, 1));
    return out + kLanePacking.lengths[index];
}

// A vector of one 16-bit value, made once before a loop and kept in a register: GCC would
// otherwise build each such constant anew in every round of the loop, three instructions each
// (callgrind, BM_CliReportTenYears: converting the report 34.4 M → 28.4 M instructions).
MOZURA_AVX2 inline __m256i heldVector(short value) {
    __m256i vector = _mm256_set1_epi16(value);
    __asm__("" : "+x"(vector));
    return vector;
}

// utf8Of sixteen units at a time where each is ASCII or takes three bytes, as a report's kanji,
// kana, digits and brackets do, and none is a surrogate or, in an export text, a backslash or
// CR; other blocks go through the table. Each unit's bytes are worked out in a lane of its
// own, then packed together by a shuffle for every eight units, where the table took a load, a
// store and a step for each unit (callgrind, BM_CliReportTenYears: converting the report
// 52.3 M → 28.4 M instructions). Each store is 16 bytes, written over next: the last ends at
// most four bytes past three a unit.
template <bool exportText>
MOZURA_AVX2 unsigned char* utf8OfBlocks(const char16_t*& p, const char16_t* const stop,
                                        const char16_t* const end, unsigned char* out) {
    const __m256i top5Bits = heldVector(short(0xF800));
    const __m256i nonAsciiBits = heldVector(-0x80);
    const __m256i surrogates = heldVector(short(0xD800));
    const __m256i backslashes = heldVector(u'\\');
    const __m256i crs = heldVector(u'\r');
    const __m256i low6 = heldVector(0x3F);
    const __m256i follow = heldVector(0x80);
    const __m256i leadBits = heldVector(0xE0);
    const char16_t* at = p;
    while (stop - at >= 16) {
        const __m256i units = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i top5 = _mm256_and_si256(units, top5Bits);
        const __m256i ascii =
            _mm256_cmpeq_epi16(_mm256_and_si256(units, nonAsciiBits), _mm256_setzero_si256());
        const __m256i twoBytes =
            _mm256_andnot_si256(ascii, _mm256_cmpeq_epi16(top5, _mm256_setzero_si256()));
        __m256i other = _mm256_or_si256(twoBytes, _mm256_cmpeq_epi16(top5, surrogates));
        if constexpr (exportText)
            other = _mm256_or_si256(other, _mm256_or_si256(_mm256_cmpeq_epi16(units, backslashes),
                                                           _mm256_cmpeq_epi16(units, crs)));
        if (!_mm256_testz_si256(other, other)) {
            p = at;
            out = utf8Of<exportText>(p, at + 16, end, out);
            at = p;
            continue;
        }
        // Bits 0 to 7 for the units of the low half, 16 to 23 for those of the high one.
        const unsigned three =
            ~unsigned(_mm256_movemask_epi8(_mm256_packs_epi16(ascii, ascii))) & 0x00FF00FF;

        const __m256i lead = _mm256_or_si256(_mm256_srli_epi16(units, 12), leadBits);
        const __m256i middle =
            _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(units, 6), low6), follow);
        const __m256i last = _mm256_or_si256(_mm256_and_si256(units, low6), follow);
        const __m256i firstTwo =
            _mm256_or_si256(_mm256_blendv_epi8(lead, units, ascii), _mm256_slli_epi16(middle, 8));
        // The lanes of units 0-3 and 8-11, then of 4-7 and 12-15, made units 0-7, then 8-15.
        const __m256i lowLanes = _mm256_unpacklo_epi16(firstTwo, last);
        const __m256i highLanes = _mm256_unpackhi_epi16(firstTwo, last);
        out = packed(_mm256_permute2x128_si256(lowLanes, highLanes, 0x20), three & 0xFF, out);
        out = packed(_mm256_permute2x128_si256(lowLanes, highLanes, 0x31), three >> 16, out);
        at += 16;
    }
    p = at;
    return utf8Of<exportText>(p, stop, end, out);
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

Utf8Conversion fastestUtf8Conversion() {
#if defined(MOZURA_AVX2_BLOCKS)
    if (hasAvx2()) return Utf8Conversion::avx2;
#endif
    return Utf8Conversion::portable;
}

QString withYenSigns(QString text) {
    if (!text.contains(u'\\')) return text;
    return text.replace(u'\\', QChar(0x00A5));
}

char* writeUtf8(QStringView text, char* out) {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
#if defined(__SSE2__)
    // The ASCII that a cell begins with, eight units at once, as a date's first eight are
    // (callgrind, BM_CliSearchItem40Years: the listing 4.48 M → 3.99 M instructions).
    for (; end - p >= 8; p += 8, out += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(asciiUnits(units)) != 0xFFFF) break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    }
#endif
    return reinterpret_cast<char*>(
        utf8Of<false>(p, end, end, reinterpret_cast<unsigned char*>(out)));
}

// A piece at a time through one buffer that stays in the cache, where converting the whole
// text first wrote tens of megabytes of fresh memory (`mozura-cli report 1701 2612` on the
// 40-year book: 180 ms → 160 ms, 55 MB → 33 MB resident; the same instructions).
void printExportText(std::ostream& stream, QStringView text, Utf8Conversion conversion) {
    constexpr qsizetype kPiece = 16384;  // units
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(3 * kPiece + 4);
#if defined(MOZURA_AVX2_BLOCKS)
    const auto convert = conversion == Utf8Conversion::avx2 ? &utf8OfBlocks<true> : &utf8Of<true>;
#else
    static_cast<void>(conversion);
    const auto convert = &utf8Of<true>;
#endif
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        const unsigned char* const written =
            convert(p, p + std::min(kPiece, qsizetype(end - p)), end, buffer.get());
        stream.write(reinterpret_cast<const char*>(buffer.get()), written - buffer.get());
    }
}

void printLine(std::ostream& stream, const QString& line) {
    stream << line.toStdString() << '\n';
}

int fail(const Session& session, const QString& message, int status) {
    printLine(session.err, message);
    return status;
}

}  // namespace cli
