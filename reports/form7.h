#pragma once

#include "ui/canvas.h"

class QLabel;
class QPushButton;

namespace ui {
class Grid;
}

namespace reports {

// The balances window "各口座の残高": every account's balance and their sum.
class Form7 : public ui::Canvas {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);

    ui::Grid* Grid1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;
};

}  // namespace reports
