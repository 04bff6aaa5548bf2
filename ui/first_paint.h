#pragma once

class QWidget;

namespace ui {

// When MOZURA_FIRST_PAINT is set, writes "first-paint" to stderr once the window has painted
// its first frame and ends the program, so that a start-up benchmark can time the whole way
// from exec to a picture on the screen.
void reportFirstPaint(QWidget* window);

}  // namespace ui
