#pragma once

#include <QDialog>
#include <functional>

#include "ledger/book.h"
#include "ledger/change/undo_history.h"
#include "ledger/import/statement_import.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace settings {

// The window "明細の取り込み": a statement file and the account it goes to, every row as it
// will be booked (its category can be changed), and 取り込む, which books them as one step
// that 元に戻す takes back whole.
class Form9 : public QDialog {
    Q_OBJECT
public:
    // `chooseFile` asks for the statement file and gives its path (empty: none chosen);
    // `account` is the account chosen first.
    using ChooseFile = std::function<QString()>;
    Form9(const ledger::Book& book, ledger::UndoHistory& history, int account,
          ChooseFile chooseFile, QWidget* parent = nullptr);

    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command3;
    QLabel* Label3;
    QComboBox* Combo1;
    QPushButton* Command4;
    QTableWidget* Grid1;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;

signals:
    // After rows were booked, so that the ledger is read again.
    void imported();

private:
    void chooseFile();
    void readStatement();
    void fillGrid();
    void categoryChosen(int row, int code);
    void importRows();
    void showMessage(const QString& message, bool beep);

    ledger::Book book_;
    ledger::UndoHistory& history_;
    ChooseFile chooseFile_;
    ledger::StatementPlan plan_;
    QStringList categories_;
};

}  // namespace settings
