#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace ui {

namespace {

// Each look-up asks fontconfig again; the windows ask for the same few names many times.
// A family's own name is found among the installed ones without fontconfig, which hasFamily
// asks even then (callgrind to the first frame on the demo book: 127.0 M instructions with
// hasFamily alone, 125.9 M); other names may be aliases, which only hasFamily resolves.
bool installed(const QString& family) {
    static QHash<QString, bool> known;
    auto found = known.constFind(family);
    if (found == known.cend())
        found = known.insert(
            family, !QFontDatabase::styles(family).isEmpty() || QFontDatabase::hasFamily(family));
    return *found;
}

// Qt reports no Japanese font as fixed-pitch, so the fallback is chosen by name: the first
// one installed, since every further family is matched again for each font (callgrind to
// the first frame on the demo book: 150.9 M instructions with all the installed ones named,
// 140.2 M with one; 154.7 M with the missing ones named too).
QString fixedJapaneseFamily() {
    static const QString family = [] {
        for (const char* name :
             {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"})
            if (installed(QString::fromUtf8(name))) return QString::fromUtf8(name);
        return QStringLiteral("IPAGothic");
    }();
    return family;
}

}  // namespace

QFont namedFont(const QString& family, qreal pointSize) {
    QFont font;
    QStringList families{fixedJapaneseFamily()};
    if (installed(family) && family != families.front()) families.prepend(family);
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
