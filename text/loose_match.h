#pragma once

#include <QString>
#include <QStringView>

namespace text {

// The text as a keyword search compares it: half- and full-width forms made one (NFKC, so
// "ｿｰﾄ" and "ソート" agree), katakana as hiragana, and lower case.
QString looseForm(QStringView s);

// Whether `haystack` holds `needle` when both are taken in their loose forms.
bool containsLoosely(QStringView haystack, QStringView needle);

}  // namespace text
