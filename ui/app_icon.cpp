#include "ui/app_icon.h"

namespace ui {

// Pictures drawn from the SVG when the program was built, at the sizes the window system takes
// of a scalable icon, and not the icon theme's: peak memory of a start on the demo book,
// 37.5 MiB reading the SVG after a theme look-up, 36.5 MiB with these pictures.
QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace ui
