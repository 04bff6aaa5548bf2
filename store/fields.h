#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace store {

// Fields separated by commas and line ends: blanks before a field are skipped, a quoted field
// runs to the next quote, any other to the next comma or line end without trailing blanks.
class FieldReader {
public:
    explicit FieldReader(QStringView text) : text_(text) {}

    // `atRecordStart` skips empty lines between records too.
    bool atEnd(bool atRecordStart);
    // A view into the text read.
    QStringView next();

private:
    void skipBlanks(bool lineEndsToo);
    QStringView quoted();
    QStringView plain();
    void consumeDelimiter();

    QStringView text_;
    qsizetype pos_ = 0;
};

// Every field of a text by the same reading rules, blank lines between fields skipped.
QStringList splitFields(const QString& text);

// Records of `fieldsPerRecord` fields by the same reading rules; a last record cut short
// keeps empty fields.
std::vector<QStringList> parseRecords(const QString& text, int fieldsPerRecord);

// The first field of a text (a quoted text, or up to the first comma or line end), without
// surrounding blanks.
QString firstField(const QString& text);

}  // namespace store
