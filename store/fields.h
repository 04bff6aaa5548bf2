#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace store {

// Fields separated by commas and line ends: blanks before a field are skipped, a quoted field
// runs to the next quote, any other to the next comma or line end without trailing blanks.
// Defined here so that the month file reader, which reads every field of a ledger, inlines it.
// A reader of CP932 bytes finds the same fields as one of their text: every ASCII byte decodes
// to itself, and no other byte sequence to an ASCII character (text/cp932.h).
template <typename View>  // QStringView or QByteArrayView
class BasicFieldReader {
public:
    // The text must outlive the reader and the views it hands out.
    explicit BasicFieldReader(View text) : text_(text) {}

    // `atRecordStart` skips empty lines between records too.
    bool atEnd(bool atRecordStart) {
        skipBlanks(atRecordStart);
        return pos_ >= text_.size();
    }

    QString next() { return nextView().toString(); }
    View nextView() {
        skipBlanks(false);
        if (pos_ < text_.size() && is(pos_, u'"')) return quoted();
        return plain();
    }

private:
    static char16_t unit(QChar c) { return c.unicode(); }
    static char16_t unit(char c) { return static_cast<unsigned char>(c); }
    bool is(qsizetype at, char16_t c) const { return unit(text_[at]) == c; }
    bool isBlank(qsizetype at) const { return is(at, u' ') || is(at, u'\t'); }
    bool isLineEnd(qsizetype at) const { return is(at, u'\r') || is(at, u'\n'); }

    void skipBlanks(bool lineEndsToo) {
        while (pos_ < text_.size() && (isBlank(pos_) || (lineEndsToo && isLineEnd(pos_)))) ++pos_;
    }

    View quoted() {
        const qsizetype start = ++pos_;
        while (pos_ < text_.size() && !is(pos_, u'"')) ++pos_;
        const View field = text_.sliced(start, pos_ - start);
        if (pos_ < text_.size()) ++pos_;
        // What stands between the closing quote and the delimiter belongs to no field.
        while (pos_ < text_.size() && !is(pos_, u',') && !isLineEnd(pos_)) ++pos_;
        consumeDelimiter();
        return field;
    }

    View plain() {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && !is(pos_, u',') && !isLineEnd(pos_)) ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(end - 1)) --end;
        consumeDelimiter();
        return text_.sliced(start, end - start);
    }

    void consumeDelimiter() {
        if (pos_ >= text_.size()) return;
        if (is(pos_, u'\r') && pos_ + 1 < text_.size() && is(pos_ + 1, u'\n')) ++pos_;
        ++pos_;
    }

    View text_;
    qsizetype pos_ = 0;
};

using FieldReader = BasicFieldReader<QStringView>;

// Every field of a text by the same reading rules, blank lines between fields skipped.
QStringList splitFields(const QString& text);

// The first field of a text (a quoted text, or up to the first comma or line end), without
// surrounding blanks.
QString firstField(const QString& text);

}  // namespace store
