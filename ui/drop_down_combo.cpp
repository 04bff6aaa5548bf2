/*
 * Emits dropDown before the list opens, so that a directly connected slot can still refill it.
 */
#include "ui/drop_down_combo.h"

#include <QLineEdit>

namespace ui {

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void DropDownCombo::refill(const QStringList& entries) {
    const int chosen = currentIndex();
    const QString text = currentText();
    clear();
    addItems(entries);
    // With A chosen, refilling A, B as B, A finds B at place 0 and clears the choice.
    const bool keep = chosen >= 0 && chosen < count() && itemText(chosen) == text;
    setCurrentIndex(keep ? chosen : -1);
}

void DropDownCombo::showPopup() {
    emit dropDown();
    QComboBox::showPopup();
}

}  // namespace ui
