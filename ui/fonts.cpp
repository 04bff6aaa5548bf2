#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

QString fixedJapaneseFamily() {
    // Qt reports no Japanese font as fixed-pitch, so the family is chosen by name.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate :
             {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"}) {
            if (families.contains(QString::fromUtf8(candidate)))
                return QString::fromUtf8(candidate);
        }
        return QStringLiteral("IPAGothic");
    }();
    return family;
}

QFont namedFont(const QString& family, qreal pointSize) {
    const bool present = QFontDatabase::families().contains(family);
    QFont font(present ? family : fixedJapaneseFamily());
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
