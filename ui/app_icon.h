#pragma once

#include <QIcon>

namespace ui {

// The program's icon: the picture the package installs, built into the program at the sizes
// the window system is handed.
QIcon appIcon();

}  // namespace ui
