#include "ui/drop_down_combo.h"

#include <QLineEdit>

namespace ui {

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void DropDownCombo::showPopup() {
    emit dropDown();
    QComboBox::showPopup();
}

}  // namespace ui
