#pragma once

#include <QIcon>

namespace ui {

// The program's icon: the installed theme's, else the same picture built into the program.
QIcon appIcon();

}  // namespace ui
