#pragma once

#include <QStringList>

#include "app/session.h"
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
    explicit Form5(app::Session& session, QWidget* parent = nullptr);

    QListWidget* List1;
    QPlainTextEdit* Text1;
    QLabel* Label2;
    QPushButton* Command1;
    QLabel* Label1;

private:
    void save();
    QStringList listedNames() const;

    app::Session& session_;
};

}  // namespace settings
