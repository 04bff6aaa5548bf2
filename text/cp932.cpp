#include "text/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

// Encodes text without escapes; nothing when a character has no CP932 form.
std::optional<QByteArray> encodePlain(QStringView s) {
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(s);  // the conversion runs here, then hasError is valid
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

// Decodes bytes holding exactly one character; nothing unless it encodes back to them.
std::optional<QString> decodeOne(QByteArrayView bytes) {
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    QString s = decoder.decode(bytes);
    if (decoder.hasError() || s.size() != 1) return std::nullopt;
    const auto back = encodePlain(s);
    if (!back || *back != bytes) return std::nullopt;
    return s;
}

QString decodeByCharacter(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool pair = isLeadByte(b) && i + 1 < bytes.size() &&
                          isTrailByte(static_cast<unsigned char>(bytes[i + 1]));
        const qsizetype length = pair ? 2 : 1;
        if (const auto c = decodeOne(QByteArrayView(bytes).sliced(i, length))) {
            out += *c;
            i += length;
        } else {
            out += QChar(char16_t(kEscapeBase + b));
            i += 1;
        }
    }
    return out;
}

}  // namespace

// Lead bytes of the rows whose characters also stand elsewhere in the table (NEC row 13,
// the NEC-selected and the IBM extensions): only they decode to a character that encodes
// back to other bytes. Elsewhere a decoding without error is exact.
bool mayHoldDuplicates(const QByteArray& bytes) {
    for (const char c : bytes) {
        switch (static_cast<unsigned char>(c)) {
            case 0x87:
            case 0xED:
            case 0xEE:
            case 0xFA:
            case 0xFB:
            case 0xFC:
                return true;
            default:
                break;
        }
    }
    return false;
}

bool needsMapping(const QString& s) {
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (isEscape(u) || compatibleForm(u) != u) return true;
    }
    return false;
}

QString decodeCp932(const QByteArray& bytes) {
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    QString whole = decoder.decode(bytes);
    if (!decoder.hasError()) {
        if (!mayHoldDuplicates(bytes)) return whole;
        const auto back = encodePlain(whole);
        if (back && *back == bytes) return whole;
    }
    return decodeByCharacter(bytes);
}

std::optional<QByteArray> encodeCp932(const QString& s) {
    if (!needsMapping(s)) return encodePlain(s);
    QByteArray out;
    out.reserve(s.size() * 2);
    QString run;
    const auto flush = [&]() {
        if (run.isEmpty()) return true;
        const auto bytes = encodePlain(run);
        if (!bytes) return false;
        out += *bytes;
        run.clear();
        return true;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        const bool pairedLow = i > 0 && s[i - 1].isHighSurrogate();
        if (isEscape(u) && !pairedLow) {
            if (!flush()) return std::nullopt;
            out += static_cast<char>(u - kEscapeBase);
        } else {
            run += QChar(compatibleForm(u));
        }
    }
    if (!flush()) return std::nullopt;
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
