#pragma once

#include "app/session.h"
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
    explicit Form7(app::Session& session, QWidget* parent = nullptr);

    ui::Grid* Grid1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;

protected:
    bool event(QEvent* event) override;

private:
    void fillGrid();
    void registerTotal();

    app::Session& session_;
    double total_ = 0;
};

}  // namespace reports
