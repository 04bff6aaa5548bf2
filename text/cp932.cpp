#include "text/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <vector>

namespace text {

namespace {

constexpr char kCodec[] = "windows-31j";
constexpr char16_t kEscapeBase = 0xDC00;  // lone low surrogates U+DC80..U+DCFF carry raw bytes

bool isEscape(char16_t u) {
    return u >= 0xDC80 && u <= 0xDCFF;
}

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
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

// Bytes of one character, or nothing unless they decode to a single character that encodes
// back to the same bytes; a fresh decoder and encoder each time, as their error flags stick.
std::optional<QChar> roundTrip(QByteArrayView bytes) {
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError() || decoded.size() != 1) return std::nullopt;
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    const QByteArray back = encoder.encode(decoded);  // the conversion runs here
    if (encoder.hasError() || back != bytes) return std::nullopt;
    return decoded[0];
}

constexpr char16_t kNone = 0xFFFF;  // a noncharacter: no byte sequence decodes to it
constexpr uint16_t kSingleByte = 0x0100;

// The code page as tables, read once from Qt's windows-31j codec: only the characters that
// survive a round trip, so that decoding and encoding never change a byte.
struct Tables {
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs = std::vector<char16_t>(0x10000, kNone);  // lead << 8 | trail
    std::vector<uint16_t> bytesOf = std::vector<uint16_t>(0x10000, 0);    // 0: no CP932 form
    std::array<char16_t, 256> singleOrEscape{};  // what a byte decodes to on its own
    bool asciiIsItself = true;                   // bytes below 0x80 decode to themselves

    Tables() {
        single.fill(kNone);
        for (int b = 0; b < 0x100; ++b) {
            const char byte = static_cast<char>(b);
            if (const auto c = roundTrip(QByteArrayView(&byte, 1))) {
                single[b] = c->unicode();
                bytesOf[c->unicode()] = kSingleByte | b;
            }
            singleOrEscape[b] = single[b] != kNone ? single[b] : char16_t(kEscapeBase + b);
            if (b < 0x80 && single[b] != b) asciiIsItself = false;
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrailByte(static_cast<unsigned char>(trail))) continue;
                const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
                if (const auto c = roundTrip(QByteArrayView(pair, 2))) {
                    pairs[lead << 8 | trail] = c->unicode();
                    bytesOf[c->unicode()] = static_cast<uint16_t>(lead << 8 | trail);
                }
            }
        }
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

}  // namespace

QString decodeCp932(const QByteArray& bytes) {
    const Tables& t = tables();
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* next = reinterpret_cast<char16_t*>(out.data());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80 && t.asciiIsItself) {  // most bytes of every file
            *next++ = b;
            ++p;
            continue;
        }
        if (isLeadByte(b) && p + 1 < end) {
            const char16_t c = t.pairs[b << 8 | p[1]];
            if (c != kNone) {
                *next++ = c;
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
    const Tables& t = tables();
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
