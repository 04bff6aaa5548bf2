#include "ui/fonts.h"

#include <QFontDatabase>

namespace ui {

QString fixedJapaneseFamily() {
    // Qt reports no Japanese font as fixed-pitch, so the family is chosen by name.
    static const QString family = [] {
        for (const char* candidate :
             {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"}) {
            if (QFontDatabase::hasFamily(QString::fromUtf8(candidate)))
                return QString::fromUtf8(candidate);
        }
        return QStringLiteral("IPAGothic");
    }();
    return family;
}

QFont namedFont(const QString& family, qreal pointSize) {
    QFont font(QFontDatabase::hasFamily(family) ? family : fixedJapaneseFamily());
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
