#pragma once

class QWidget;

namespace ui {

// Lets Escape and Ctrl+W close a secondary window, as on the rest of the desktop. Escape
// closes only when no control of the window took it (an open list, an input method), and
// Ctrl+W only while the window is the active one.
void closeWithKeys(QWidget* window);

}  // namespace ui
