#pragma once

#include "ledger/reports/year_table.h"
#include "store/data_dir.h"
#include "ui/canvas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class Grid;
}

namespace reports {

// The year's table window "年間集計": income and each spending category by month with the
// year's total, average, budget and difference, and one row as bars across the months.
class nenkan : public ui::Canvas {
    Q_OBJECT
public:
    nenkan(const store::DataDir& dir, int year, QWidget* parent = nullptr);

    void showYear(int year);
    int year() const { return table_.year; }

    QPushButton* Command1;  // the year before
    QLineEdit* Text1;       // the calendar year
    QPushButton* Command2;  // the year after
    QPushButton* Command3;  // 印刷
    QPushButton* Command4;  // CSVに書き出す…
    QPushButton* Command5;  // EXIT
    QLabel* Label1;         // messages
    ui::Grid* Grid1;
    QLabel* Label2;
    QComboBox* Combo1;  // the row the bars show

protected:
    bool event(QEvent* event) override;

private:
    void drawChart();
    void printPage();
    void exportCsv();

    store::DataDir dir_;
    ledger::YearTable table_;
};

}  // namespace reports
