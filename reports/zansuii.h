#pragma once

#include <set>

#include "ledger/reports/balance_history.h"
#include "store/data_dir.h"
#include "text/month.h"
#include "ui/canvas.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

// The balance history window "残高の推移（記入から）": the total of the accounts at every
// month end of a range, computed from the month files, each chosen account as a line of its
// own, and the registered grand totals beside them.
class zansuii : public ui::Canvas {
    Q_OBJECT
public:
    zansuii(const store::DataDir& dir, const text::MonthKey& current, QWidget* parent = nullptr);

    QLineEdit* Text1;  // first month, yymm
    QLineEdit* Text2;  // last month
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QListWidget* List1;  // the accounts, each with its colour; a checked one gets its line
    QLabel* Label1;      // messages
    QLabel* Label2;
    QLabel* Label3;

protected:
    bool event(QEvent* event) override;

private:
    void drawHistory();
    void fillAccounts(const std::vector<ledger::HistoryAccount>& accounts);
    void printPage();

    store::DataDir dir_;
    std::set<int> chosen_;  // account numbers
};

}  // namespace reports
