#include "text/cp932.h"

#include <bit>
#include <cstdint>
#include <cstring>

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

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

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
    while (p < end) {
        // ASCII, most of every file, eight bytes at a time: all eight are widened and only those
        // before the first other byte kept. The output never runs ahead of the input, so the
        // eight places exist.
        if (kLittleEndian && t.asciiIsItself && end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            for (int i = 0; i < 8; ++i) next[i] = p[i];
            const std::uint64_t high = block & 0x8080808080808080ULL;
            const int ascii = high ? std::countr_zero(high) / 8 : 8;
            next += ascii;
            p += ascii;
            if (ascii == 8) continue;
        }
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
