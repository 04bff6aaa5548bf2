/*
 * Counts lines from CR breaks plus any unterminated tail.
 */
#include "text/line_count.h"

namespace text {

int countLines(const QString& text) {
    const int breaks = static_cast<int>(text.count(u'\r'));
    qsizetype rest = text.lastIndexOf(u'\r') + 1;
    // Skips the LF of a closing CRLF, so "a\r\n" gives 1.
    if (breaks > 0 && rest < text.size() && text[rest] == u'\n') ++rest;
    return breaks + (rest < text.size() ? 1 : 0);
}

}  // namespace text
