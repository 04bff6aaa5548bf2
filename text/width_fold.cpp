/*
 * Maps characters one for one, so the result keeps the input's length and positions.
 */
#include "text/width_fold.h"

namespace text {

namespace {

char16_t asciiTwin(char16_t c) {
    // The full-width digits are contiguous, so the distance from '０' carries over to '0'.
    if (c >= u'０' && c <= u'９') return c - u'０' + u'0';
    switch (c) {
        case u'＋':
            return u'+';
        case u'＊':
            return u'*';
        case u'－':
            return u'-';
        case u'．':
            return u'.';
        case u'\u3000':
            return u' ';
        default:
            return c;
    }
}

}  // namespace

QString foldWidth(QStringView s) {
    // Left uninitialised, as the loop writes every position.
    QString folded(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) folded[i] = asciiTwin(s[i].unicode());
    return folded;
}

}  // namespace text
