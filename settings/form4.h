#pragma once

#include "ledger/change/undo_history.h"
#include "store/data_dir.h"
#include "ui/canvas.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace settings {

// The names editor "項目名変更": "menuna.dat" as text, one category and its items per line.
class Form4 : public ui::Canvas {
    Q_OBJECT
public:
    // Each save becomes a step of the history.
    Form4(const store::DataDir& dir, ledger::UndoHistory& history, QWidget* parent = nullptr);

    QPlainTextEdit* Text1;
    QLabel* Label1;
    QPushButton* Command1;
    QLabel* Label2;

private:
    void save();

    store::DataDir dir_;
    ledger::UndoHistory& history_;
};

}  // namespace settings
