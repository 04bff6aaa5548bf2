#pragma once

class QLineEdit;

namespace ui {

// Whatever enters the field (keys, the input method, pasting) has its full-width digits, signs
// and blank turned into ASCII ones, so every reader of the field sees plain digits.
void foldWidthOnEntry(QLineEdit* field);

}  // namespace ui
