#pragma once

namespace ui {

// Loads Qt's own Japanese texts (dialog buttons and the like) from the system's Qt
// translations; false when they are not installed, and the buttons stay in English.
bool installQtJapanese();

// Loads them when the user first types, clicks or asks for a menu: every dialog and context
// menu with Qt's texts follows some input, and a start that shows none needs no translations.
void installQtJapaneseOnFirstInput();

}  // namespace ui
