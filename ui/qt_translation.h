#pragma once

namespace ui {

// Loads Qt's own Japanese texts (dialog buttons and the like) from the system's Qt
// translations; false when they are not installed, and the buttons stay in English.
bool installQtJapanese();

}  // namespace ui
