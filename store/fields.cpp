#include "store/fields.h"

namespace store {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

}  // namespace

bool FieldReader::atEnd(bool atRecordStart) {
    skipBlanks(atRecordStart);
    return pos_ >= text_.size();
}

QString FieldReader::next() {
    skipBlanks(false);
    if (pos_ < text_.size() && text_[pos_] == u'"') return quoted();
    return plain();
}

void FieldReader::skipBlanks(bool lineEndsToo) {
    while (pos_ < text_.size() && (isBlank(text_[pos_]) || (lineEndsToo && isLineEnd(text_[pos_]))))
        ++pos_;
}

QString FieldReader::quoted() {
    const qsizetype start = ++pos_;
    while (pos_ < text_.size() && text_[pos_] != u'"') ++pos_;
    const QString field = text_.mid(start, pos_ - start);
    if (pos_ < text_.size()) ++pos_;
    // What stands between the closing quote and the delimiter belongs to no field.
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
    consumeDelimiter();
    return field;
}

QString FieldReader::plain() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(text_[end - 1])) --end;
    consumeDelimiter();
    return text_.mid(start, end - start);
}

void FieldReader::consumeDelimiter() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
}

QStringList splitFields(const QString& text) {
    QStringList fields;
    FieldReader reader(text);
    while (!reader.atEnd(true)) fields.append(reader.next());
    return fields;
}

QString firstField(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'"')) {
        const qsizetype close = trimmed.indexOf(u'"', 1);
        return close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    }
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end] != u',' && trimmed[end] != u'\r' &&
           trimmed[end] != u'\n')
        ++end;
    return trimmed.left(end).trimmed();
}

}  // namespace store
