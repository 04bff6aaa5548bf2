/*
 * Tells a chosen entry from typed text by comparing the two strings.
 */
#include "ui/combo_selection.h"

#include <QComboBox>

namespace ui {

int selectedPosition(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index < 0 || box->itemText(index) != box->currentText()) return -1;
    return index;
}

}  // namespace ui
