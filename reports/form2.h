#pragma once

#include "ui/canvas.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

// The per-category window "項目別": a month's spending per category against its budget.
class Form2 : public ui::Canvas {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QListWidget* List1;
    QListWidget* List2;
};

}  // namespace reports
