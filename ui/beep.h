#pragma once

namespace ui {

// Sounds the system beep; counted so that tests can see it.
void beep();
int beepCount();

}  // namespace ui
