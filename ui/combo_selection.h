#pragma once

class QComboBox;

namespace ui {

// The position of the chosen entry, or -1 when the box is empty or holds typed text that is
// not the chosen entry's.
int selectedPosition(const QComboBox* box);

}  // namespace ui
