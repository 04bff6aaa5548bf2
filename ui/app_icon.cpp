#include "ui/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/app_icon_images.h"

namespace ui {

QIcon appIcon() {
    QIcon icon;
    for (const AppIconImage& image : kAppIconImages)
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.size,
                                      image.size, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

}  // namespace ui
