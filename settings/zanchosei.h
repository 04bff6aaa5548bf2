#pragma once

#include <QDialog>

#include "app/session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

// The window "残高の調整": an account and the balance it really has today; the difference to
// the book's balance is booked as one entry 「残高調整」.
class Zanchosei : public QDialog {
    Q_OBJECT
public:
    // Each adjustment becomes a step of the session's history.
    explicit Zanchosei(app::Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;

signals:
    // After an entry was booked, so that the ledger is read again.
    void adjusted();

private:
    void showBookBalance();
    void adjust();

    app::Session& session_;
};

}  // namespace settings
