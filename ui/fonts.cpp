#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace ui {

namespace {

// Each look-up asks fontconfig again; the windows ask for the same few names many times.
bool installed(const QString& family) {
    static QHash<QString, bool> known;
    auto found = known.constFind(family);
    if (found == known.cend()) found = known.insert(family, QFontDatabase::hasFamily(family));
    return *found;
}

// Qt reports no Japanese font as fixed-pitch, so the fallbacks are chosen by name; only the
// installed ones are named, since matching a missing family costs a fontconfig search.
const QStringList& fixedJapaneseFamilies() {
    static const QStringList families = [] {
        QStringList found;
        for (const char* name :
             {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"})
            if (installed(QString::fromUtf8(name))) found.append(QString::fromUtf8(name));
        return found;
    }();
    return families;
}

}  // namespace

QFont namedFont(const QString& family, qreal pointSize) {
    QFont font;
    QStringList families = fixedJapaneseFamilies();
    if (installed(family)) families.prepend(family);
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
