#pragma once

#include <QIcon>

namespace ui {

// The program's icon, drawn rather than shipped as a file.
QIcon appIcon();

}  // namespace ui
