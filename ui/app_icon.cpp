#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace ui {

QIcon appIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kLightGreen);
    painter.setPen(QPen(Qt::darkGreen, 3));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QFont font(fixedJapaneseFamily());
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::darkGreen);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("家"));
    return QIcon(pixmap);
}

}  // namespace ui
