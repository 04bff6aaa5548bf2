#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `work` once the window has painted its first frame: start-up work that the first
// frame does not need. It runs in the event loop, so no command is under way meanwhile, and
// before the window handles its activation and before any user input reaches a window, so
// nothing the window does on either comes before it.
void afterFirstFrame(QWidget* window, std::function<void()> work);

// When MOZURA_FIRST_PAINT is set, writes "first-paint" to stderr once the window has painted
// its first frame and ends the program, so that a start-up benchmark can time the whole way
// from exec to a picture on the screen. Called after the window's afterFirstFrame work is
// set up, so that the report comes before that work.
void reportFirstPaint(QWidget* window);

}  // namespace ui
