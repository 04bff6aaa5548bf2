#include "store/entry_reader.h"

#include "text/cp932.h"
#include "text/number.h"

namespace store {

bool EntryFields::headEndsInCarryOverWord() const {
    return headText().endsWith(kCarryOverWord);
}

QString EntryFields::headText() const {
    return text::decodeCp932(head);
}

Entry EntryFields::decoded() const {
    return {headText(), text::decodeCp932(code), text::decodeCp932(amount)};
}

namespace reader_detail {
namespace {

// A code or an amount of the usual line: blanks before it skipped, its bytes up to the next
// byte from ',' down (the only bytes the reading rules treat apart), and its value. Digits
// alone, up to the 15 that text::valueOf reads itself, are summed as they are passed (callgrind,
// BM_CategoryReport33x200: 1.76 M → 1.70 M instructions, BM_CheckBook120: 8.70 M → 8.33 M).
QByteArrayView numberField(const Byte*& q, const Byte* end, double& value) {
    if (q != end && *q <= ' ')
        while (q != end && (*q == ' ' || *q == '\t')) ++q;
    const Byte* const start = q;
    std::uint64_t digits = 0;  // wraps harmlessly past 15 digits, which go to text::valueOf
    while (q != end && unsigned(*q - '0') < 10) digits = digits * 10 + (*q++ - '0');
    if ((q == end || *q <= ',') && q - start <= 15) {
        value = static_cast<double>(static_cast<long long>(digits));
        return QByteArrayView(start, q - start);
    }
    while (q != end && *q > ',') ++q;
    const QByteArrayView field(start, q - start);
    value = text::valueOf(field);
    return field;
}

// The head's closing quote from `from` on, or null. SSE2 compares sixteen bytes at once where
// they lie before the end, without a call (callgrind, BM_Register480/2000: 204.0 M → 199.1 M
// instructions, BM_CliAnnualYear 16.3 M → 15.4 M).
const Byte* closingQuote(const Byte* from, const Byte* end) {
#if defined(__SSE2__)
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
        if (quotes) return from + std::countr_zero(quotes);
    }
#endif
    return static_cast<const Byte*>(std::memchr(from, '"', size_t(end - from)));
}

// The usual line where usualLine does not read it, for a longer head or near the end: the
// head's closing quote found, then usualTail where its room lies before the end, or one pass
// over the few bytes after it where it does not, reads the other two fields (callgrind,
// against one pass over every line: BM_Register480/2000 243.6 M → 204.0 M instructions,
// BM_CheckBook120 7.27 M → 6.56 M, BM_CategoryReport33x200 1.65 M → 1.42 M). Next null for
// any other shape, which the field reader reads instead.
Record usualRecord(const Byte* p, const Byte* end) {
    if (*p != '"') return {};
    const Byte* const close = closingQuote(p + 1, end);
    if (!close || end - close < 2 || close[1] != ',') return {};
    const QByteArrayView head(p + 1, close - p - 1);
    const Byte* q = close + 1;
#if defined(__SSE2__)
    if (end - q >= kTailRoom)
        if (const Record usual = usualTail(head, q); usual.next) return usual;
#endif
    Record record;
    record.fields.head = head;
    record.kind = Record::whole;
    ++q;
    record.fields.code = numberField(q, end, record.fields.codeNumber);
    if (q == end || *q != ',') return {};
    ++q;
    record.fields.amount = numberField(q, end, record.fields.amountNumber);
    if (record.fields.amount.data() == reinterpret_cast<const char*>(end)) return {};  // cut short
    if (end - q >= 2 && q[0] == '\r' && q[1] == '\n')
        record.next = q + 2;
    else if (q == end)
        record.next = q;
    else if (*q == '\r' || *q == '\n')
        record.next = q + 1;
    return record;
}

}  // namespace

Record recordFrom(const Byte* p, const Byte* end) {
    while (p != end && *p <= ' ' && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
    if (p == end) return {};
    if (Record usual = usualRecord(p, end); usual.next) return usual;
    Record record{{}, nullptr, Record::cut};
    ByteFieldReader reader(QByteArrayView(p, end - p));
    record.fields.head = reader.nextView();
    if (!reader.atEnd(false)) {
        record.fields.code = reader.nextView();
        if (!reader.atEnd(false)) {
            record.fields.amount = reader.nextView();
            record.kind = Record::whole;
        }
    }
    record.fields.codeNumber = text::valueOf(record.fields.code);
    record.fields.amountNumber = text::valueOf(record.fields.amount);
    record.next = reader.position();
    return record;
}

}  // namespace reader_detail

std::vector<Entry> decodedEntries(QByteArrayView bytes, CutRecord cut) {
    std::vector<Entry> entries;
    readEntries(bytes, [&](const EntryFields& entry, bool whole) {
        if (whole || cut == CutRecord::kept) entries.push_back(entry.decoded());
    });
    return entries;
}

}  // namespace store
