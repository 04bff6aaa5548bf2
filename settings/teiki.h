#pragma once

#include <QDialog>

#include "app/session.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace settings {

// The window "定期の記入": the recurring entries as a table, one row each; rows are added,
// changed and removed in the table and saved together.
class Teiki : public QDialog {
    Q_OBJECT
public:
    // Each save becomes a step of the session's history.
    explicit Teiki(app::Session& session, QWidget* parent = nullptr);

    QTableWidget* Table1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Label1;

private:
    void addRow();
    void removeRow();
    void save();

    app::Session& session_;
};

}  // namespace settings
