#include "text/cp932.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr char16_t kNone = 0xFFFF;  // a noncharacter: no byte sequence decodes to it
constexpr uint16_t kSingleByte = 0x0100;
constexpr char kSeparator = '\n';  // never a trail byte, so it ends every pair's text

// A byte sequence as the tables hold it: kSingleByte | byte, or lead << 8 | trail.
bool isSingle(uint16_t code) {
    return code <= (kSingleByte | 0xFF);
}

void appendBytes(QByteArray& bytes, uint16_t code) {
    if (!isSingle(code)) bytes += char(code >> 8);
    bytes += char(code & 0xFF);
}

// Every byte that may stand alone (a lead byte never does, and the separator is known), then
// every lead and trail byte pair.
std::vector<uint16_t> candidates() {
    std::vector<uint16_t> all;
    for (int b = 0; b < 0x100; ++b)
        if (b != kSeparator && !isLeadByte(static_cast<unsigned char>(b)))
            all.push_back(kSingleByte | b);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            if (isTrailByte(static_cast<unsigned char>(trail)))
                all.push_back(static_cast<uint16_t>(lead << 8 | trail));
    }
    return all;
}

// The texts between separators, without building a string for each.
template <typename Text, typename Visit>
void forEachPiece(const Text& text, typename Text::value_type separator, Visit visit) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        visit(start, i - start);
        start = i + 1;
    }
}

// The character of each byte sequence that survives a round trip, or kNone. One decoder and
// one encoder convert every sequence at once, each ended by the separator, since building a
// converter per sequence would cost most of the start-up time.
std::vector<char16_t> roundTripAll(const std::vector<uint16_t>& sequences) {
    QByteArray bytes;
    for (uint16_t code : sequences) {
        appendBytes(bytes, code);
        bytes += kSeparator;
    }
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    std::vector<char16_t> found;
    QString characters;
    forEachPiece(decoded, QChar(kSeparator), [&](qsizetype at, qsizetype length) {
        const QChar c = decoded[at];
        // U+FFFD marks bytes the codec could not read (and encodes to bytes that might match);
        // any other substitute fails the round trip below.
        const bool one = length == 1 && c != QChar::ReplacementCharacter;
        found.push_back(one ? c.unicode() : kNone);
        characters += one ? c : QChar(u' ');  // a stand-in keeping the count
        characters += QChar(kSeparator);
    });
    if (found.size() != sequences.size()) return std::vector<char16_t>(sequences.size(), kNone);
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    const QByteArray back = encoder.encode(characters);
    size_t i = 0;
    forEachPiece(back, char(kSeparator), [&](qsizetype at, qsizetype length) {
        if (i >= found.size()) return;
        QByteArray expected;
        appendBytes(expected, sequences[i]);
        if (back.sliced(at, length) != expected) found[i] = kNone;
        ++i;
    });
    if (i != found.size()) return std::vector<char16_t>(sequences.size(), kNone);
    return found;
}

// The code page as tables, read once from Qt's windows-31j codec: only the characters that
// survive a round trip, so that decoding and encoding never change a byte.
struct Tables {
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs = std::vector<char16_t>(0x10000, kNone);  // lead << 8 | trail
    std::vector<uint16_t> bytesOf = std::vector<uint16_t>(0x10000, 0);    // 0: no CP932 form
    std::array<char16_t, 256> singleOrEscape{};  // what a byte decodes to on its own
    bool plainIsItself = true;  // printable ASCII, tab and line ends decode to themselves

    Tables() {
        single.fill(kNone);
        add(kSingleByte | kSeparator, QChar(kSeparator).unicode());
        const std::vector<uint16_t> sequences = candidates();
        const std::vector<char16_t> found = roundTripAll(sequences);
        for (size_t i = 0; i < sequences.size(); ++i)
            if (found[i] != kNone) add(sequences[i], found[i]);
        for (int b = 0; b < 0x100; ++b) {
            singleOrEscape[b] = single[b] != kNone ? single[b] : char16_t(kEscapeBase + b);
            const bool plain = (b >= 0x20 && b < 0x7F) || b == '\t' || b == '\r' || b == '\n';
            if (plain && single[b] != b) plainIsItself = false;
        }
    }

    void add(uint16_t code, char16_t c) {
        if (isSingle(code))
            single[code & 0xFF] = c;
        else
            pairs[code] = c;
        bytesOf[c] = code;
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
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
    const Tables& t = tables();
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
