#pragma once

#include <QIcon>

namespace ui {

// The program's icon for its windows, from the pictures drawn when it was built.
QIcon appIcon();

}  // namespace ui
