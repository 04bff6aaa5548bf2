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

    // New entries; the chosen one stays chosen where it still stands at its place, otherwise
    // nothing is chosen and the box is empty. Qt would choose the first entry of its own
    // accord, and an account box would then name an account that is not the one shown.
    void refill(const QStringList& entries);

signals:
    void dropDown();
};

}  // namespace ui
