#include "text/loose_match.h"

namespace text {

namespace {

// Katakana ァ (U+30A1) to ヶ (U+30F6) lie 0x60 above their hiragana twins.
constexpr char16_t kFirstKatakana = u'\u30A1';
constexpr char16_t kLastKatakana = u'\u30F6';
constexpr char16_t kKatakanaOffset = 0x60;

}  // namespace

QString looseForm(QStringView s) {
    QString form = s.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
    for (QChar& c : form)
        if (c.unicode() >= kFirstKatakana && c.unicode() <= kLastKatakana)
            c = QChar(static_cast<char16_t>(c.unicode() - kKatakanaOffset));
    return form;
}

bool containsLoosely(QStringView haystack, QStringView needle) {
    return looseForm(haystack).contains(looseForm(needle));
}

}  // namespace text
