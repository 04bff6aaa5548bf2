#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace store {

// Fields separated by commas and line ends: blanks before a field are skipped, a quoted field
// runs to the next quote, any other to the next comma or line end without trailing blanks.
// Defined here so that the month file reader, which reads every field of a ledger, inlines it.
class FieldReader {
public:
    // The text must outlive the reader and the views it hands out.
    explicit FieldReader(QStringView text) : next_(text.utf16()), end_(next_ + text.size()) {}

    // `atRecordStart` skips empty lines between records too.
    bool atEnd(bool atRecordStart) {
        skipBlanks(atRecordStart);
        return next_ == end_;
    }

    QString next() { return nextView().toString(); }
    QStringView nextView() {
        skipBlanks(false);
        if (next_ != end_ && *next_ == u'"') return quoted();
        return plain();
    }

private:
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
    static bool isLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }
    // The delimiters all lie below '-', so one comparison passes over most characters.
    static bool isDelimiter(char16_t c) { return c <= u',' && (c == u',' || isLineEnd(c)); }

    void skipBlanks(bool lineEndsToo) {
        while (next_ != end_ && (isBlank(*next_) || (lineEndsToo && isLineEnd(*next_)))) ++next_;
    }

    const char16_t* delimiterFrom(const char16_t* p) const {
        while (p != end_ && !isDelimiter(*p)) ++p;
        return p;
    }

    QStringView quoted() {
        const char16_t* const start = ++next_;
        const char16_t* close = start;
        while (close != end_ && *close != u'"') ++close;
        // What stands between the closing quote and the delimiter belongs to no field.
        next_ = delimiterFrom(close == end_ ? close : close + 1);
        consumeDelimiter();
        return QStringView(start, close);
    }

    QStringView plain() {
        const char16_t* const start = next_;
        next_ = delimiterFrom(next_);
        const char16_t* last = next_;
        while (last != start && isBlank(last[-1])) --last;
        consumeDelimiter();
        return QStringView(start, last);
    }

    void consumeDelimiter() {
        if (next_ == end_) return;
        if (*next_ == u'\r' && end_ - next_ > 1 && next_[1] == u'\n') ++next_;
        ++next_;
    }

    const char16_t* next_;
    const char16_t* end_;
};

// Every field of a text by the same reading rules, blank lines between fields skipped.
QStringList splitFields(const QString& text);

// The first field of a text (a quoted text, or up to the first comma or line end), without
// surrounding blanks.
QString firstField(const QString& text);

}  // namespace store
