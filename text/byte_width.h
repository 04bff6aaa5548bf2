#pragma once

#include <QString>

namespace text {

// Widths in CP932 bytes, as the report columns count them (a full-width character is 2).
// A cut that would fall inside a full-width character leaves that character out, so the
// result may be one byte narrower than asked; padding then fills it up.
int byteWidth(const QString& s);
QString leftBytes(const QString& s, int bytes);
QString rightBytes(const QString& s, int bytes);
QString padRight(const QString& s, int bytes);  // blanks after, to at least `bytes`
QString padLeft(const QString& s, int bytes);   // blanks before, to at least `bytes`

}  // namespace text
