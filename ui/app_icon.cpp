#include "ui/app_icon.h"

namespace ui {

// Pictures drawn from the SVG when the program was built, and not the icon theme's: peak
// memory of a start on the demo book, 37.5 MiB reading the SVG after a theme look-up, 36.5 MiB
// with these pictures. Up to 64 pixels, what title bars and task bars draw; desktops that show
// a larger icon take the installed SVG through the desktop entry. Qt decodes, converts and
// copies every size for the window system at once: the 128-pixel one cost 280 KiB of peak.
QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace ui
