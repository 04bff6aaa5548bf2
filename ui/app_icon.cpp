#include "ui/app_icon.h"

#include <QPainter>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace ui {

QPixmap appIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn on a 64-unit square, so that every size shows the same picture.
    painter.scale(size / 64.0, size / 64.0);
    painter.setBrush(kLightGreen);
    painter.setPen(QPen(Qt::darkGreen, 3));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QFont font(fixedJapaneseFamily());
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::darkGreen);
    painter.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("家"));
    return pixmap;
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 64, 128}) icon.addPixmap(appIconPixmap(size));
    return icon;
}

}  // namespace ui
