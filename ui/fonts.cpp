#include "ui/fonts.h"

#include <QStringList>

namespace ui {

QFont namedFont(const QString& family, qreal pointSize) {
    // Qt reports no Japanese font as fixed-pitch, so the fallbacks are chosen by name.
    static const QStringList fallbacks{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                       QStringLiteral("Noto Sans Mono CJK JP"),
                                       QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};
    QFont font;
    font.setFamilies(QStringList{family} + fallbacks);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
