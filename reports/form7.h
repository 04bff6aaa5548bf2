#pragma once

#include "ledger/change/undo_history.h"
#include "store/data_dir.h"
#include "ui/canvas.h"

class QLabel;
class QPushButton;

namespace ui {
class Grid;
}

namespace reports {

// The balances window "各口座の残高": every account's balance and their sum, which
// "合計登録" adds to the history.
class Form7 : public ui::Canvas {
    Q_OBJECT
public:
    // A registered total becomes a step of the history.
    Form7(const store::DataDir& dir, ledger::UndoHistory& history, QWidget* parent = nullptr);

    ui::Grid* Grid1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;

protected:
    bool event(QEvent* event) override;

private:
    void fillGrid();
    void registerTotal();

    store::DataDir dir_;
    ledger::UndoHistory& history_;
    double total_ = 0;
};

}  // namespace reports
