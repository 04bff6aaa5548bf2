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
    explicit FieldReader(QStringView text) : text_(text) {}

    // `atRecordStart` skips empty lines between records too.
    bool atEnd(bool atRecordStart) {
        skipBlanks(atRecordStart);
        return pos_ >= text_.size();
    }

    QString next() { return nextView().toString(); }
    QStringView nextView() {
        skipBlanks(false);
        if (pos_ < text_.size() && text_[pos_] == u'"') return quoted();
        return plain();
    }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
    static bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

    void skipBlanks(bool lineEndsToo) {
        while (pos_ < text_.size() &&
               (isBlank(text_[pos_]) || (lineEndsToo && isLineEnd(text_[pos_]))))
            ++pos_;
    }

    QStringView quoted() {
        const qsizetype start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != u'"') ++pos_;
        const QStringView field = text_.mid(start, pos_ - start);
        if (pos_ < text_.size()) ++pos_;
        // What stands between the closing quote and the delimiter belongs to no field.
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
        consumeDelimiter();
        return field;
    }

    QStringView plain() {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        consumeDelimiter();
        return text_.mid(start, end - start);
    }

    void consumeDelimiter() {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
        ++pos_;
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

// Every field of a text by the same reading rules, blank lines between fields skipped.
QStringList splitFields(const QString& text);

// The first field of a text (a quoted text, or up to the first comma or line end), without
// surrounding blanks.
QString firstField(const QString& text);

}  // namespace store
