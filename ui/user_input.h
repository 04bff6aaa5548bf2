#pragma once

#include <QEvent>

namespace ui {

// Keys, mouse buttons and moves, the wheel, touch, tablet and input method events: what
// the user gives a window.
bool isUserInput(QEvent::Type type);

}  // namespace ui
