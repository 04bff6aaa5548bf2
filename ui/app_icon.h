#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// The program's icon, drawn rather than shipped as a file: the window's icon and, at each
// size of the desktop's icon theme, the installed icon.
QPixmap appIconPixmap(int size);
QIcon appIcon();

}  // namespace ui
