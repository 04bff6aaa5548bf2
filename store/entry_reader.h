#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "store/category_code.h"
#include "store/fields.h"
#include "store/month_file.h"

namespace store {

// One record of a month file as its CP932 bytes; a field is decoded only where it is used as
// text. Codes and amounts are numbers, which only ASCII bytes can form: the reader reads their
// values as it passes their bytes.
struct EntryFields {
    QByteArrayView head;
    QByteArrayView code;
    QByteArrayView amount;
    double codeNumber = 0;    // text::valueOf(code)
    double amountNumber = 0;  // text::valueOf(amount)

    QString headText() const;
    Entry decoded() const;
    double amountValue() const { return amountNumber; }
    // By the value of the code: income and a transfer in bring money in.
    bool bringsMoneyIn() const { return category::bringsMoneyIn(codeNumber); }
    double signedAmount() const { return bringsMoneyIn() ? amountNumber : -amountNumber; }
    // Whether the head ends in the carry-over word, as decoded characters. The word's four
    // bytes, compared inline as one word, find the heads worth decoding; bytes can match across
    // two characters, so the decoded head decides (callgrind, BM_CheckBook120: 1.64 M → 0.33 M
    // instructions; the four bytes a constant rather than the word encoded once: 9.59 M →
    // 8.70 M).
    bool isCarryOver() const {
        return head.size() >= 4 && std::memcmp(head.end() - 4, kCarryOverBytes, 4) == 0 &&
               headEndsInCarryOverWord();
    }

private:
    static constexpr QStringView kCarryOverWord = u"繰越";
    static constexpr char kCarryOverBytes[] = "\x8c\x4a\x89\x7a";  // 繰越 in CP932
    bool headEndsInCarryOverWord() const;
};

namespace reader_detail {

using Byte = unsigned char;

// A record and where the reading goes on: `next` null where no record was read.
struct Record {
    enum Kind { whole, cut, none };
    EntryFields fields;
    const Byte* next = nullptr;
    Kind kind = none;
};

// The record from p on, blanks and line ends before it skipped, by the usual line's reading
// or the field reader: kind none at the end of the bytes. Out of line, so that the visits
// inline into the loop of readEntries, which reads nearly every record without it.
Record recordFrom(const Byte* p, const Byte* end);

#if defined(__SSE2__)
// Bit i set where byte i of the sixteen from p is not a digit: the digits moved to the lowest
// ten signed bytes, so that one comparison finds the others.
inline unsigned otherThanDigitBits(const Byte* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(char(0x80 - '0')));
    return unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(moved, _mm_set1_epi8(char(0x80 + 9)))));
}

// The value of the digits that begin the eight bytes from p, the first the most significant,
// as many as `shift` keeps (64 less eight for each, of one to eight): the digits moved to the
// top of a little-endian word behind leading zeros, summed in pairs, then the pairs in fours
// and the fours at once.
inline std::uint64_t digitsValue(const Byte* p, unsigned shift) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    x = (x & 0x0f0f0f0f0f0f0f0f) << shift;
    x = x * 10 + (x >> 8);
    constexpr std::uint64_t pairs = 0x000000ff000000ff;
    return ((x & pairs) * (100 + (1000000ull << 32)) +
            (x >> 16 & pairs) * (1 + (10000ull << 32))) >>
           32;
}

// Which of the bytes of `code,amount` and the line end after the tail's comma are not digits,
// one bit each with the code's first lowest, for as many bytes as the longest such tail: a
// code of one or two digits, an amount of one to eight and the byte after it.
constexpr int kTailBits = 2 + 1 + 8 + 1;

// The shape of each set of such bits: where the code and the amount of a usual tail end,
// counted from its comma, and the shift that digitsValue takes for the amount, a byte each
// from the lowest; 0 for bits of another shape. One lookup in place of finding both ends,
// checking their lengths and working out the shift (callgrind: BM_CategoryReport33x200
// 1.28 M → 1.22 M instructions, BM_RangeReport12 25.7 M → 24.5 M, BM_CheckBook120 6.02 M →
// 5.81 M, BM_Register480/2000 189.7 M → 180.1 M). Inline, so that the program holds one
// table rather than a copy in each file that reads (peak memory of a start on the demo book,
// medians of 15: 35,628 → 35,316 KB).
inline constexpr std::array<std::uint32_t, 1 << kTailBits> kTailShapes = [] {
    std::array<std::uint32_t, 1 << kTailBits> shapes{};
    for (unsigned bits = 0; bits < shapes.size(); ++bits) {
        const int codeDigits = std::countr_zero(bits);
        if (codeDigits < 1 || codeDigits > 2) continue;
        const int amountDigits = std::countr_zero(bits >> (codeDigits + 1));
        if (amountDigits >= 1 && amountDigits <= 8)
            shapes[bits] = (codeDigits + 1) | (codeDigits + amountDigits + 2) << 8 |
                           (64 - 8 * amountDigits) << 16;
    }
    return shapes;
}();

// The most bytes from a tail's comma that usualTail reads.
constexpr std::ptrdiff_t kTailRoom = 1 + 16;

// `,code,amount` and CR LF from the comma, with kTailRoom bytes from it before the end: which
// of the sixteen bytes after it are digits gives the shape, and every byte it compares lies
// among them. A code of one or two digits and an amount of one to eight; the record, or next
// null for any other shape. The digits marked from one load of their own rather than picked
// from the head's, and no bound checked but the room before the record (callgrind:
// BM_CategoryReport33x200 1.22 M → 1.14 M, BM_RangeReport12 24.5 M → 23.9 M, BM_CheckBook120
// 5.81 M → 5.54 M, BM_Register480/2000 180.1 M → 169.5 M).
[[gnu::always_inline]] inline Record usualTail(QByteArrayView head, const Byte* comma) {
    const std::uint32_t shape =
        kTailShapes[otherThanDigitBits(comma + 1) & ((1u << kTailBits) - 1)];
    const unsigned codeEnd = std::uint8_t(shape);
    const unsigned amountEnd = std::uint8_t(shape >> 8);
    const Byte* const next = comma + amountEnd + 2;
    if (!shape || comma[0] != ',' || comma[codeEnd] != ',') return {};
    constexpr auto crLf = std::bit_cast<std::uint16_t>(std::array<Byte, 2>{'\r', '\n'});
    std::uint16_t lineEnd;
    std::memcpy(&lineEnd, comma + amountEnd, sizeof lineEnd);
    if (lineEnd != crLf) return {};
    const unsigned first = comma[1] - '0';
    const unsigned code = codeEnd == 2 ? first : first * 10 + (comma[2] - '0');
    const Byte* const amount = comma + codeEnd + 1;
    return {{head, QByteArrayView(comma + 1, codeEnd - 1),
             QByteArrayView(amount, amountEnd - codeEnd - 1), double(code),
             double(std::int64_t(digitsValue(amount, shape >> 16)))},
            next,
            Record::whole};
}

// The most bytes from a record's start that the reading of a whole usual line at once looks
// at: 32 for the head, and usualTail's from a comma after the last of them.
constexpr std::ptrdiff_t kUsualLineRoom = 32 + kTailRoom;

// The usual line, `"head",code,amount` and CR LF, with its head's closing quote among the 32
// bytes from p: the quotes marked in them at once. The record, or next null for any other
// shape or a longer head.
[[gnu::always_inline]] inline Record usualLine(const Byte* p) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i quote = _mm_set1_epi8('"');
    const unsigned quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(low, quote))) |
                            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(high, quote))) << 16;
    if (!(quotes & 1)) return {};
    if (!(quotes & ~1u)) return {};
    const unsigned close = __builtin_ctz(quotes & ~1u);
    return usualTail(QByteArrayView(p + 1, close - 1), p + close + 1);
}
#endif

}  // namespace reader_detail

// The month file reader: visits the records of a month file's bytes in order, three fields
// each, and stops after a last record cut short by the end of the bytes, which it visits with
// `whole` false and whose missing fields are empty; false when there was one. A visit that
// returns false ends the reading there. The usual line's record is built where it is read,
// its head's quotes found in one pass over 32 bytes, and the visit inlines beside it; any
// other record is read out of line (callgrind, against the usual line read inline with the
// field reader: BM_CategoryReport33x200 1.41 M → 1.28 M instructions, BM_RangeReport12
// 25.9 M → 25.7 M, BM_CheckBook120 6.51 M → 6.02 M, BM_Register480/2000 199.1 M → 189.7 M).
template <typename Visit>  // void or bool (const EntryFields& entry, bool whole)
bool readEntries(QByteArrayView bytes, Visit visit) {
    using reader_detail::Record;
    const auto* p = reinterpret_cast<const reader_detail::Byte*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (true) {
#if defined(__SSE2__)
        Record record =
            end - p >= reader_detail::kUsualLineRoom ? reader_detail::usualLine(p) : Record{};
#else
        Record record;
#endif
        if (!record.next) {
            record = reader_detail::recordFrom(p, end);
            if (record.kind == Record::none) return true;
        }
        p = record.next;
        const bool whole = record.kind == Record::whole;
        if constexpr (std::is_same_v<decltype(visit(record.fields, whole)), bool>) {
            if (!visit(record.fields, whole)) return whole;
        } else {
            visit(record.fields, whole);
        }
        if (!whole) return false;
    }
}

// The records decoded; a last record cut short is kept with empty fields, or dropped as a
// reader that stops at a fault does.
enum class CutRecord { kept, dropped };
std::vector<Entry> decodedEntries(QByteArrayView bytes, CutRecord cut = CutRecord::kept);

}  // namespace store
