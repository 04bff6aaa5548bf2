// Writes the CP932 tables (text/cp932_tables.h) as read from Qt's windows-31j codec, as C++.
// Usage: cp932_tables_gen OUTPUT.cpp
#include "text/cp932_tables.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using text::cp932::kEscapeBase;
using text::cp932::kNone;
using text::cp932::kSingleByte;

constexpr char kCodec[] = "windows-31j";

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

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
// converter per sequence would take long.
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

struct Builder {
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs = std::vector<char16_t>(0x10000, kNone);  // lead << 8 | trail
    std::vector<uint16_t> bytesOf = std::vector<uint16_t>(0x10000, 0);    // 0: no CP932 form
    std::array<char16_t, 256> singleOrEscape{};  // what a byte decodes to on its own

    Builder() {
        single.fill(kNone);
        add(kSingleByte | kSeparator, QChar(kSeparator).unicode());
        const std::vector<uint16_t> sequences = candidates();
        const std::vector<char16_t> found = roundTripAll(sequences);
        for (size_t i = 0; i < sequences.size(); ++i)
            if (found[i] != kNone) add(sequences[i], found[i]);
        for (int b = 0; b < 0x100; ++b)
            singleOrEscape[b] = single[b] != kNone ? single[b] : char16_t(kEscapeBase + b);
    }

    void add(uint16_t code, char16_t c) {
        if (isSingle(code))
            single[code & 0xFF] = c;
        else
            pairs[code] = c;
        bytesOf[c] = code;
    }
};

template <typename Table>
void writeArray(QByteArray& out, const Table& table) {
    out += "    {{";
    for (size_t i = 0; i < table.size(); ++i) {
        if (i % 16 == 0) out += "\n        ";
        out += QByteArray::number(unsigned(table[i])) + ',';
    }
    out += "\n    }},\n";
}

using Row = std::array<uint16_t, 256>;

// The rows of `flat` (256 entries each) that hold anything but `empty`, after a row of only
// `empty`, and where each row went (0 for an empty one).
struct Rows {
    std::array<uint8_t, 256> rowOf{};
    std::vector<Row> rows;
};

template <typename Value>
Rows nonEmptyRows(const std::vector<Value>& flat, Value empty) {
    Rows kept;
    kept.rows.emplace_back().fill(empty);
    for (int high = 0; high < 0x100; ++high) {
        Row row;
        for (int low = 0; low < 0x100; ++low) row[low] = flat[high << 8 | low];
        if (row == kept.rows.front()) continue;
        kept.rowOf[high] = static_cast<uint8_t>(kept.rows.size());
        kept.rows.push_back(row);
    }
    return kept;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: cp932_tables_gen OUTPUT.cpp\n", stderr);
        return 2;
    }
    const Builder built;
    // Without the codec every byte would be kept raw: no book could be read.
    if (built.bytesOf[u'円'] == 0) {
        std::fputs("cp932_tables_gen: Qt has no windows-31j codec\n", stderr);
        return 1;
    }
    const Rows pairs = nonEmptyRows(built.pairs, kNone);
    const Rows pages = nonEmptyRows(built.bytesOf, uint16_t(0));
    // Rows are numbered by a byte.
    if (pairs.rows.size() > 0x100 || pages.rows.size() > 0x100) {
        std::fputs("cp932_tables_gen: too many rows\n", stderr);
        return 1;
    }
    QByteArray out =
        "// Made by cp932_tables_gen from Qt's windows-31j codec when the program was built.\n"
        "#include \"text/cp932_tables.h\"\n\n"
        "namespace text::cp932 {\n\n"
        "const Tables kTables = {\n";
    writeArray(out, built.singleOrEscape);
    writeArray(out, pairs.rowOf);
    writeArray(out, pages.rowOf);
    out += "};\n\nconst std::array<char16_t, 256> kPairRows[] = {\n";
    for (const Row& row : pairs.rows) writeArray(out, row);
    out += "};\n\nconst std::array<uint16_t, 256> kBytesPages[] = {\n";
    for (const Row& page : pages.rows) writeArray(out, page);
    out += "};\n\n}  // namespace text::cp932\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fputs("cp932_tables_gen: cannot write the tables\n", stderr);
        return 1;
    }
    return 0;
}
