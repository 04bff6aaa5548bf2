#pragma once

#include <QStringView>
#include <algorithm>

namespace text {

// Whether `part` occurs in `text`, unit for unit. Fields are a few characters long, so a scan
// for the first character beats a general matcher's set-up; defined here so that the readers
// that test every entry inline it.
inline bool containsText(QStringView text, QStringView part) {
    if (part.isEmpty()) return true;
    const char16_t* const units = text.utf16();
    const char16_t* const wanted = part.utf16();
    for (qsizetype i = 0; i + part.size() <= text.size(); ++i)
        if (units[i] == wanted[0] && std::equal(wanted + 1, wanted + part.size(), units + i + 1))
            return true;
    return false;
}

}  // namespace text
