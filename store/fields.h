#pragma once

#include <QString>
#include <QStringList>

namespace store {

// Fields separated by commas and line ends: blanks before a field are skipped, a quoted field
// runs to the next quote, any other to the next comma or line end without trailing blanks.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}

    // `atRecordStart` skips empty lines between records too.
    bool atEnd(bool atRecordStart);
    QString next();

private:
    void skipBlanks(bool lineEndsToo);
    QString quoted();
    QString plain();
    void consumeDelimiter();

    const QString& text_;
    qsizetype pos_ = 0;
};

// Every field of a text by the same reading rules, blank lines between fields skipped.
QStringList splitFields(const QString& text);

// The first field of a text (a quoted text, or up to the first comma or line end), without
// surrounding blanks.
QString firstField(const QString& text);

}  // namespace store
