#pragma once

#include <QComboBox>

namespace ui {

// An editable combo box that tells when its list is about to open, so that the list can be
// filled afresh from the data files.
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void dropDown();
};

}  // namespace ui
