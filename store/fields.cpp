/*
 * Splits decoded text into fields, either all of them through FieldReader or just the first by its
 * own scan.
 */
#include "store/fields.h"

namespace store {

QStringList splitFields(const QString& text) {
    QStringList fields;
    FieldReader reader(text);
    while (!reader.atEnd(true)) fields.append(reader.nextView().toString());
    return fields;
}

QString firstField(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'"')) {
        const qsizetype close = trimmed.indexOf(u'"', 1);
        // Blanks inside the quotes stay; without a closing quote the rest of the text is the
        // field.
        return close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    }
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end] != u',' && trimmed[end] != u'\r' &&
           trimmed[end] != u'\n')
        ++end;
    return trimmed.left(end).trimmed();
}

}  // namespace store
