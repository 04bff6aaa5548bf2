#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace text {

// Code page 932 text as the data files hold it. Decoding is lossless: bytes that do not form
// a character that encodes back to the same bytes (invalid bytes, a lead byte cut off at the
// end, duplicate code points) are kept as escape units that encode back to the raw byte.
QString decodeCp932(QByteArrayView bytes);
// The same text written from `out` on, which must have a place for every byte; returns where
// it ends. A report that builds one text of many fields decodes each in place.
QChar* decodeCp932To(QByteArrayView bytes, QChar* out);

// The CP932 bytes of a text, after mapping the look-alikes input methods produce to their
// CP932 forms; nothing when a character has no CP932 form.
std::optional<QByteArray> encodeCp932(const QString& s);

// The first character of s that has no CP932 form (a surrogate pair counts as one), or an
// empty text when every character has one.
QString firstUnencodable(const QString& s);

// The message with which a command refuses to write such a character.
QString unencodableMessage(const QString& character);

// Bytes of one character in CP932 (1 or 2); an escape unit counts 1, an unencodable
// character 2, as it would take a full-width place.
int cp932Width(QChar c);

}  // namespace text
