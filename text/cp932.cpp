/*
 * Converts between CP932 bytes and UTF-16 by table lookup. Both decoders run decodeInto, which
 * tries a pair first and otherwise turns one byte into a character or an escape unit. The encoder
 * reverses this, turning escape units back into raw bytes and mapping look-alikes before its
 * lookup; one character without a CP932 form makes it give up the whole text.
 */
#include "text/cp932.h"

#include <cstdint>
#include <cstring>

#include "text/cp932_tables.h"

namespace text {

namespace {

using cp932::kEscapeBase;
using cp932::kNone;
using cp932::kSingleByte;

// These values are also low surrogates, so a caller must look at the unit before to tell an escape
// from half a character.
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

// Decodes the bytes from p to end into the places from `next` on, one per byte at most, and
// returns the end of what was written.
char16_t* decodeInto(const unsigned char* p, const unsigned char* const end, char16_t* next) {
    const cp932::Tables& t = cp932::kTables;
    // Any byte from 0x80 but the last may begin a pair; `pairOf` is kNone for a byte that is
    // no lead byte.
    const auto* const lastLead = end - 1;
    while (p < end) {
        const unsigned char b = *p;
        if (b >= 0x80 && p < lastLead) {
            const char16_t pair = cp932::pairOf(b, p[1]);
            if (pair != kNone) {
                *next++ = pair;
                // Both bytes are used up, so a trail byte such as 0x5C is not read again as a
                // backslash.
                p += 2;
                continue;
            }
        }
        *next++ = t.singleOrEscape[b];
        // Moves on by one byte only, since the next may itself lead a pair: 85 81 40 gives an
        // escape for 85 and then U+3000 for 81 40.
        ++p;
    }
    return next;
}

}  // namespace

QString decodeCp932(QByteArrayView bytes) {
    if (bytes.isEmpty()) return {};  // an empty view may point nowhere
    // One place per byte is the upper bound; the bytes 82 A0 41 fill two of three places and the
    // rest is cut off below.
    QString out(bytes.size(), Qt::Uninitialized);
    const auto* const from = reinterpret_cast<const unsigned char*>(bytes.data());
    char16_t* const start = reinterpret_cast<char16_t*>(out.data());
    out.truncate(decodeInto(from, from + bytes.size(), start) - start);
    return out;
}

QChar* decodeCp932To(QByteArrayView bytes, QChar* out) {
    if (bytes.isEmpty()) return out;
    const auto* const from = reinterpret_cast<const unsigned char*>(bytes.data());
    return reinterpret_cast<QChar*>(
        decodeInto(from, from + bytes.size(), reinterpret_cast<char16_t*>(out)));
}

std::optional<QByteArray> encodeCp932(const QString& s) {
    QByteArray out;
    out.reserve(s.size() * 2);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        // U+20089 is the units D840 DC89; its second half is in the escape range but belongs to
        // the character before it.
        if (isEscape(u) && !(i > 0 && s[i - 1].isHighSurrogate())) {
            out += static_cast<char>(u - kEscapeBase);
            continue;
        }
        const uint16_t code = cp932::bytesOf(compatibleForm(u));
        // Zero means no CP932 form. The byte 00 stays distinct from it because single bytes carry
        // the kSingleByte mark.
        if (code == 0) return std::nullopt;
        // Codes above the marked single bytes are pairs, written lead byte first.
        if (code > (kSingleByte | 0xFF)) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
    return out;
}

QString firstUnencodable(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Takes both halves of a surrogate pair together, so that the caller gets a whole
        // character to show.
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
    // U+FF61 to U+FF9F are the half-width katakana forms: ｿ takes 1 byte, ソ takes 2.
    if (u < 0x80 || isEscape(u) || (u >= 0xFF61 && u <= 0xFF9F)) return 1;
    return 2;
}

}  // namespace text
