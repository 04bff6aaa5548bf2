#include "text/cp932_find.h"

#include <algorithm>
#include <cstring>

#include "text/cp932.h"
#include "text/cp932_tables.h"

namespace text {

int cp932CharacterLength(const unsigned char* p, const unsigned char* end) {
    return p[0] >= 0x80 && end - p > 1 && cp932::pairOf(p[0], p[1]) != cp932::kNone ? 2 : 1;
}

namespace {

// How often a byte stands in a book's month files, roughly: line ends, digits, spaces and the
// lead bytes of symbols and kana most, the lead bytes of kanji and half-width kana next, and
// least the bytes that are only trail bytes or letters.
int commonness(unsigned char byte) {
    if (byte <= 0x40 || (byte >= 0x81 && byte <= 0x83)) return 3;
    if ((byte >= 0x88 && byte <= 0x9F) || (byte >= 0xA1 && byte <= 0xEA)) return 2;
    return 1;
}

// The place of the text's least common byte, the last of equals.
qsizetype rarestByte(QByteArrayView bytes) {
    qsizetype rarest = bytes.size() - 1;
    for (qsizetype i = rarest - 1; i >= 0; --i)
        if (commonness(uchar(bytes[i])) < commonness(uchar(bytes[rarest]))) rarest = i;
    return rarest;
}

}  // namespace

Cp932Finder::Cp932Finder(const QString& text) {
    // A look-alike that encoding maps to its CP932 twin never stands in decoded text.
    if (const auto bytes = encodeCp932(text); bytes && decodeCp932(*bytes) == text) {
        bytes_ = *bytes;
        probe_ = std::max<qsizetype>(rarestByte(bytes_), 0);
        findable_ = true;
    }
}

qsizetype Cp932Finder::nextCandidate(QByteArrayView bytes, qsizetype from) const {
    if (!findable_ || bytes.size() - from < bytes_.size()) return -1;
    if (bytes_.isEmpty()) return from;
    // memchr for the text's least common byte, then the whole text around it: few bytes of a
    // file are the last byte of 繰越 (0x7A, a trail byte), where memmem steps through every byte
    // (callgrind, with the file scan inline: BM_SearchByItem 13.0 M → 4.9 M instructions, the
    // category report's look for the word 0.69 M → 0.02 M); パン's last byte 0x93 leads many
    // kanji, its 0x70 follows only a few katakana (BM_CliSearchItem40Years: 65.6 M → 64.2 M).
    const char* const data = bytes.data();
    // The probe byte of a text that would still fit before the end.
    const char* const end = data + bytes.size() - (bytes_.size() - 1 - probe_);
    const char wanted = bytes_[probe_];
    for (const char* at = data + from + probe_; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, wanted, size_t(end - at)));
        if (!at) return -1;
        if (std::memcmp(at - probe_, bytes_.constData(), size_t(bytes_.size())) == 0)
            return at - probe_ - data;
    }
    return -1;
}

bool Cp932Finder::occursIn(QByteArrayView field, qsizetype noneBefore) const {
    if (!findable_) return false;
    if (bytes_.isEmpty()) return true;
    const auto* const begin = reinterpret_cast<const unsigned char*>(field.data());
    const auto* const end = begin + field.size();
    const auto* const wanted = reinterpret_cast<const unsigned char*>(bytes_.constData());
    const qsizetype size = bytes_.size();
    for (const unsigned char* at = begin;; at += cp932CharacterLength(at, end)) {
        if (end - at < size) return false;
        if (at - begin < noneBefore || std::memcmp(at, wanted, size_t(size)) != 0) continue;
        // The match ends where a character of the field ends.
        const unsigned char* p = at;
        while (p < at + size) p += cp932CharacterLength(p, end);
        if (p == at + size) return true;
    }
}

Cp932FileScan::Cp932FileScan(const Cp932Finder& finder, QByteArrayView file)
    : finder_(finder), file_(file), next_(finder.nextCandidate(file, 0)) {}

}  // namespace text
