#include "text/cp932_find.h"

#include <cstring>

#include "text/cp932.h"
#include "text/cp932_tables.h"

namespace text {

int cp932CharacterLength(const unsigned char* p, const unsigned char* end) {
    return p[0] >= 0x80 && end - p > 1 && cp932::kTables.pairs[p[0] << 8 | p[1]] != cp932::kNone
               ? 2
               : 1;
}

Cp932Finder::Cp932Finder(const QString& text) {
    // A look-alike that encoding maps to its CP932 twin never stands in decoded text.
    if (const auto bytes = encodeCp932(text); bytes && decodeCp932(*bytes) == text) {
        bytes_ = *bytes;
        findable_ = true;
    }
}

qsizetype Cp932Finder::nextCandidate(QByteArrayView bytes, qsizetype from) const {
    if (!findable_ || bytes.size() - from < bytes_.size()) return -1;
    if (bytes_.isEmpty()) return from;
    // memchr for the text's last byte, then the bytes before it: few bytes of a file are the
    // last byte of 繰越 (0x7A, a trail byte), where memmem steps through every byte (callgrind,
    // with the file scan inline: BM_SearchByItem 13.0 M → 4.9 M instructions, the category
    // report's look for the word 0.69 M → 0.02 M).
    const qsizetype before = bytes_.size() - 1;
    const char* const data = bytes.data();
    const char* const end = data + bytes.size();
    for (const char* last = data + from + before; last < end; ++last) {
        last = static_cast<const char*>(std::memchr(last, bytes_.back(), size_t(end - last)));
        if (!last) return -1;
        if (std::memcmp(last - before, bytes_.constData(), size_t(before)) == 0)
            return last - before - data;
    }
    return -1;
}

bool Cp932Finder::occursIn(QByteArrayView field) const {
    if (!findable_) return false;
    if (bytes_.isEmpty()) return true;
    const auto* const begin = reinterpret_cast<const unsigned char*>(field.data());
    const auto* const end = begin + field.size();
    const auto* const wanted = reinterpret_cast<const unsigned char*>(bytes_.constData());
    const qsizetype size = bytes_.size();
    for (const unsigned char* at = begin;; at += cp932CharacterLength(at, end)) {
        if (end - at < size) return false;
        if (std::memcmp(at, wanted, size_t(size)) != 0) continue;
        // The match ends where a character of the field ends.
        const unsigned char* p = at;
        while (p < at + size) p += cp932CharacterLength(p, end);
        if (p == at + size) return true;
    }
}

Cp932FileScan::Cp932FileScan(const Cp932Finder& finder, QByteArrayView file)
    : finder_(finder), file_(file), next_(finder.nextCandidate(file, 0)) {}

}  // namespace text
