#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstring>

namespace store {

// Fields separated by commas and line ends: blanks before a field are skipped, a quoted field
// runs to the next quote, any other to the next comma or line end without trailing blanks.
// Reads decoded text and CP932 bytes alike: every byte the rules look at lies below 0x40, and
// no byte of a double-byte character but its first does. Defined here so that the month file
// reader, which reads every field of a ledger, inlines it.
template <typename View, typename Unit>
class BasicFieldReader {
public:
    // The text must outlive the reader and the views it hands out.
    explicit BasicFieldReader(View text)
        : next_(reinterpret_cast<const Unit*>(text.data())), end_(next_ + text.size()) {}

    // `atRecordStart` skips empty lines between records too.
    bool atEnd(bool atRecordStart) {
        if (next_ != end_ && *next_ > ' ') return false;
        skipBlanks(atRecordStart);
        return next_ == end_;
    }

    // Inlined into the month file reader's loop, with quoted and plain (callgrind:
    // BM_CategoryReport33x200 2.67 M → 2.06 M instructions, BM_CheckBook120 13.8 M → 11.7 M).
    [[gnu::always_inline]] View nextView() {
        if (next_ != end_ && *next_ <= ' ') skipBlanks(false);
        if (next_ != end_ && *next_ == '"') return quoted();
        return plain();
    }

    // Where the reading stands: the start of the next field, or of what lies between fields.
    const Unit* position() const { return next_; }

private:
    static bool isBlank(Unit c) { return c == ' ' || c == '\t'; }
    static bool isLineEnd(Unit c) { return c == '\r' || c == '\n'; }
    // The delimiters all lie below '-', so one comparison passes over most characters.
    static bool isDelimiter(Unit c) { return c <= ',' && (c == ',' || isLineEnd(c)); }

    void skipBlanks(bool lineEndsToo) {
        while (next_ != end_ && (isBlank(*next_) || (lineEndsToo && isLineEnd(*next_)))) ++next_;
    }

    const Unit* delimiterFrom(const Unit* p) const {
        while (p != end_ && !isDelimiter(*p)) ++p;
        return p;
    }

    [[gnu::always_inline]] View quoted() {
        const Unit* const start = ++next_;
        const Unit* close = closingQuote(start);
        // What stands between the closing quote and the delimiter belongs to no field.
        next_ = delimiterFrom(close == end_ ? close : close + 1);
        consumeDelimiter();
        return View(start, close);
    }

    // memchr for bytes: 4-7 % fewer instructions in the scans (callgrind, one run each: book
    // check 16.0 M to 15.3 M, category report 6.0 M to 5.6 M, month-range report 65.9 M to
    // 63.4 M).
    const Unit* closingQuote(const Unit* from) const {
        if constexpr (sizeof(Unit) == 1) {
            const void* found = std::memchr(from, '"', size_t(end_ - from));
            return found ? static_cast<const Unit*>(found) : end_;
        } else {
            while (from != end_ && *from != '"') ++from;
            return from;
        }
    }

    [[gnu::always_inline]] View plain() {
        const Unit* const start = next_;
        next_ = delimiterFrom(next_);
        const Unit* last = next_;
        // One comparison for the usual last byte: see categoryCodeOf for what both buy.
        while (last != start && last[-1] <= ' ' && isBlank(last[-1])) --last;
        consumeDelimiter();
        return View(start, last);
    }

    void consumeDelimiter() {
        if (next_ == end_) return;
        if (*next_ == '\r' && end_ - next_ > 1 && next_[1] == '\n') ++next_;
        ++next_;
    }

    const Unit* next_;
    const Unit* end_;
};

// Fields of decoded text, and of CP932 bytes (bytes from 0x80 compare as such).
using FieldReader = BasicFieldReader<QStringView, char16_t>;
using ByteFieldReader = BasicFieldReader<QByteArrayView, unsigned char>;

// Every field of a text by the same reading rules, blank lines between fields skipped.
QStringList splitFields(const QString& text);

// The first field of a text (a quoted text, or up to the first comma or line end), without
// surrounding blanks.
QString firstField(const QString& text);

}  // namespace store
