#pragma once

class QWidget;

namespace ui {

// Puts the window where it was, at the size it had, when it was last closed, and keeps its
// place for the next run (the settings, under the window's object name).
void rememberGeometry(QWidget* window);

}  // namespace ui
