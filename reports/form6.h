#pragma once

#include "store/data_dir.h"
#include "ui/canvas.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class DropDownCombo;
}

namespace reports {

// The month-range window "印刷したい月指定": a range of months, its totals report and export.
class Form6 : public ui::Canvas {
    Q_OBJECT
public:
    explicit Form6(const store::DataDir& dir, QWidget* parent = nullptr);

    void aggregate();
    void printReport();
    void exportReport();

    ui::DropDownCombo* Combo1;
    QLabel* Label1;
    ui::DropDownCombo* Combo2;
    QLabel* Label3;
    ui::DropDownCombo* Combo3;
    QLabel* Label2;
    ui::DropDownCombo* Combo4;
    QLabel* Label4;
    QLabel* Label5;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command4;
    QPushButton* Command1;
    QPushButton* Command3;
    QLineEdit* Text2;
    QPushButton* Command2;
    QPlainTextEdit* Text1;

private:
    void fillMonthBoxes();

    store::DataDir dir_;
    QString reportedMonths_;  // of the last report, naming its print
};

}  // namespace reports
