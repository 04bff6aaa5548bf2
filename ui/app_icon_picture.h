#pragma once

#include <QPixmap>

namespace ui {

// The program's icon, drawn rather than shipped as a file: drawn when the program is built,
// for the window's icon (ui/app_icon.h) and, at each size of the desktop's icon theme, the
// installed icon.
QPixmap appIconPixmap(int size);

}  // namespace ui
