#include "text/cp932.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/cp932_tables.h"

namespace text {

namespace {

using cp932::kEscapeBase;
using cp932::kNone;
using cp932::kSingleByte;

bool isEscape(char16_t u) {
    return u >= 0xDC80 && u <= 0xDCFF;
}

char16_t compatibleForm(char16_t u) {
    switch (u) {
        case 0x301C:
            return 0xFF5E;  // 〜 → ～
        case 0x2212:
            return 0xFF0D;  // − → －
        case 0x2016:
            return 0x2225;  // ‖ → ∥
        case 0x2014:
            return 0x2015;  // — → ―
        case 0x00A2:
            return 0xFFE0;  // ¢ → ￠
        case 0x00AC:
            return 0xFFE2;  // ¬ → ￢
        default:
            return u;
    }
}

#if defined(__SSE2__)
// Printable ASCII and line ends, most of every file, sixteen bytes at a time: every byte of
// the block is widened, and the count of those before the first other byte returned; only
// these are kept.
constexpr int kBlock = 16;

int widenPlain(const unsigned char* p, char16_t* next) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(next), _mm_unpacklo_epi8(block, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(next + 8), _mm_unpackhi_epi8(block, zero));
    // Signed comparisons: bytes from 0x80 count as negative.
    const __m128i printable = _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(0x1F)),
                                            _mm_cmplt_epi8(block, _mm_set1_epi8(0x7F)));
    const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')),
                                         _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')));
    const __m128i tab = _mm_cmpeq_epi8(block, _mm_set1_epi8('\t'));
    const unsigned plain = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(printable, _mm_or_si128(lineEnd, tab))));
    return std::countr_one(plain);
}
constexpr bool kBlocks = true;
#else
constexpr int kBlock = 16;
int widenPlain(const unsigned char*, char16_t*) {
    return 0;
}
constexpr bool kBlocks = false;
#endif

}  // namespace

QString decodeCp932(const QByteArray& bytes) {
    const cp932::Tables& t = cp932::kTables;
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* next = reinterpret_cast<char16_t*>(out.data());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = p + bytes.size();
    // Any byte from 0x80 but the last may begin a pair; `pairs` holds kNone for a byte that
    // is no lead byte.
    const auto* const lastLead = end - 1;
    const bool blocks = kBlocks && t.plainIsItself;
    while (p < end) {
        // The output never runs ahead of the input, so a block's places exist.
        if (blocks && end - p >= kBlock) {
            const int plain = widenPlain(p, next);
            next += plain;
            p += plain;
            if (plain == kBlock) continue;
        }
        // One character byte by byte, and every one after it that does not start with ASCII.
        do {
            const unsigned char b = *p;
            if (b >= 0x80 && p < lastLead) {
                const char16_t pair = t.pairs[b << 8 | p[1]];
                if (pair != kNone) {
                    *next++ = pair;
                    p += 2;
                    continue;
                }
            }
            *next++ = t.singleOrEscape[b];
            ++p;
        } while (p < end && *p >= 0x80);
    }
    out.truncate(next - reinterpret_cast<const char16_t*>(out.constData()));
    return out;
}

std::optional<QByteArray> encodeCp932(const QString& s) {
    const cp932::Tables& t = cp932::kTables;
    QByteArray out;
    out.reserve(s.size() * 2);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (isEscape(u) && !(i > 0 && s[i - 1].isHighSurrogate())) {
            out += static_cast<char>(u - kEscapeBase);
            continue;
        }
        const uint16_t code = t.bytesOf[compatibleForm(u)];
        if (code == 0) return std::nullopt;
        if (code > (kSingleByte | 0xFF)) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
    return out;
}

QString firstUnencodable(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype length = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QString character = s.mid(i, length);
        if (!encodeCp932(character)) return character;
        i += length - 1;
    }
    return {};
}

QString unencodableMessage(const QString& character) {
    return QStringLiteral("「%1」は使えない文字です").arg(character);
}

int cp932Width(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || isEscape(u) || (u >= 0xFF61 && u <= 0xFF9F)) return 1;
    return 2;
}

}  // namespace text
