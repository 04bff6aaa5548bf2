#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace ui {

namespace {

// Each look-up asks fontconfig again; the windows ask for the same few names many times.
bool installed(const QString& family) {
    static QHash<QString, bool> known;
    auto found = known.constFind(family);
    if (found == known.cend()) found = known.insert(family, QFontDatabase::hasFamily(family));
    return *found;
}

}  // namespace

QString fixedJapaneseFamily() {
    // Qt reports no Japanese font as fixed-pitch, so the family is chosen by name.
    static const QString family = [] {
        for (const char* candidate :
             {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"}) {
            if (installed(QString::fromUtf8(candidate))) return QString::fromUtf8(candidate);
        }
        return QStringLiteral("IPAGothic");
    }();
    return family;
}

QFont namedFont(const QString& family, qreal pointSize) {
    QFont font(installed(family) ? family : fixedJapaneseFamily());
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
