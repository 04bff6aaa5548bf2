#pragma once

#include <QDialog>
#include <functional>

#include "ledger/book.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace settings {

// The window "バックアップから戻す": the snapshots of the book, newest first, the number of
// them kept, and the restore of the chosen one once the user has confirmed what it replaces.
class Form8 : public QDialog {
    Q_OBJECT
public:
    // `confirm` is asked the question and tells whether the user agreed.
    using Confirm = std::function<bool(const QString& question)>;
    Form8(const ledger::Book& book, Confirm confirm, QWidget* parent = nullptr);

    QListWidget* List1;
    QLabel* Label2;
    QSpinBox* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;

signals:
    // After the book's files were put back, so that the ledger is read again.
    void restored();

private:
    void fillList();
    void restoreChosen();
    void keepGenerations();

    ledger::Book book_;
    Confirm confirm_;
};

// Asks with a message box whose buttons are はい and いいえ.
bool confirmWithMessageBox(QWidget* owner, const QString& question);

}  // namespace settings
