#pragma once

#include <QStringList>

#include "ledger/change/undo_history.h"
#include "store/data_dir.h"
#include "ui/canvas.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace settings {

// The budget window "予算設定": the category names and beside them one budget per line.
class Form5 : public ui::Canvas {
    Q_OBJECT
public:
    // Each save becomes a step of the history.
    Form5(const store::DataDir& dir, ledger::UndoHistory& history, QWidget* parent = nullptr);

    QListWidget* List1;
    QPlainTextEdit* Text1;
    QLabel* Label2;
    QPushButton* Command1;
    QLabel* Label1;

private:
    void save();
    QStringList listedNames() const;

    store::DataDir dir_;
    ledger::UndoHistory& history_;
};

}  // namespace settings
