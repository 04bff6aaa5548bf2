#pragma once

#include "app/session.h"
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
    explicit Form4(app::Session& session, QWidget* parent = nullptr);

    QPlainTextEdit* Text1;
    QLabel* Label1;
    QPushButton* Command1;
    QLabel* Label2;

private:
    void save();

    app::Session& session_;
};

}  // namespace settings
