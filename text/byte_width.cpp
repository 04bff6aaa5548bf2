/*
 * Measures, cuts and pads text by the CP932 width of its characters, which cp932Width supplies.
 */
#include "text/byte_width.h"

#include "text/cp932.h"

namespace text {

int byteWidth(const QString& s) {
    int width = 0;
    for (QChar c : s) width += cp932Width(c);
    return width;
}

// "aあ" cut to 2 bytes gives "a", since あ would make 3.
QString leftBytes(const QString& s, int bytes) {
    int width = 0;
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const int w = cp932Width(s[i]);
        if (width + w > bytes) break;
        width += w;
    }
    return s.left(i);
}

// Walks back from the end; `i` is where the kept tail starts, so the character under test is the
// one before it.
QString rightBytes(const QString& s, int bytes) {
    int width = 0;
    qsizetype i = s.size();
    for (; i > 0; --i) {
        const int w = cp932Width(s[i - 1]);
        if (width + w > bytes) break;
        width += w;
    }
    return s.mid(i);
}

QString padRight(const QString& s, int bytes) {
    // Zero or negative when the text already fills the width; it then comes back uncut.
    const int missing = bytes - byteWidth(s);
    return missing > 0 ? s + QString(missing, u' ') : s;
}

QString padLeft(const QString& s, int bytes) {
    const int missing = bytes - byteWidth(s);
    return missing > 0 ? QString(missing, u' ') + s : s;
}

}  // namespace text
