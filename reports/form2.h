#pragma once

#include <functional>

#include "ledger/reports/category_report.h"
#include "store/data_dir.h"
#include "text/month.h"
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
    Form2(const store::DataDir& dir, std::function<QString()> graphScale,
          QWidget* parent = nullptr);

    // The month the window starts from each time it becomes active.
    void handOver(const text::MonthKey& month) { handedMonth_ = month; }
    const text::MonthKey& month() const { return month_; }

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;  // the year's table of the month shown
    QListWidget* List1;
    QListWidget* List2;

signals:
    void yearTableAsked(int year);

protected:
    bool event(QEvent* event) override;

private:
    void showMonth();
    void fitListFont();
    void redraw();
    void showBreakdown(int row);
    int selectedRow() const;
    void printPage();

    store::DataDir dir_;
    std::function<QString()> graphScale_;
    text::MonthKey handedMonth_;
    text::MonthKey month_;
    ledger::CategoryReport report_;
    QStringList printNote_;  // what became of the last print, until the next one
};

}  // namespace reports
