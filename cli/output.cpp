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
        // units each, went 1.7 M → 2.0 M that way: they go unit by unit.
        if (exportText && stop - p >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i ascii =
                _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-0x80)), _mm_setzero_si128());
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

}  // namespace

QString withYenSigns(QString text) {
    if (!text.contains(u'\\')) return text;
    return text.replace(u'\\', QChar(0x00A5));
}

char* writeUtf8(QStringView text, char* out) {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    return reinterpret_cast<char*>(
        utf8Of<false>(p, end, end, reinterpret_cast<unsigned char*>(out)));
}

// A piece at a time through one buffer that stays in the cache, where converting the whole
// text first wrote tens of megabytes of fresh memory (`mozura-cli report 1701 2612` on the
// 40-year book: 180 ms → 160 ms, 55 MB → 33 MB resident; the same instructions).
void printExportText(std::ostream& stream, QStringView text) {
    constexpr qsizetype kPiece = 16384;  // units
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(3 * kPiece + 4);
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        const unsigned char* const written =
            utf8Of<true>(p, p + std::min(kPiece, qsizetype(end - p)), end, buffer.get());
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
