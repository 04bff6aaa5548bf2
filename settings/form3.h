#pragma once

#include <map>
#include <optional>

#include "app/session.h"
#include "ui/canvas.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace settings {

// The account editor "口座名変更": the account list as text, one name per line.
class Form3 : public ui::Canvas {
    Q_OBJECT
public:
    // Each save becomes a step of the history.
    explicit Form3(app::Session& session, QWidget* parent = nullptr);

    QPlainTextEdit* Text1;
    QPushButton* Command2;
    QLabel* Label1;
    QPushButton* Command1;

private:
    void save();
    // The balance of each account the save adds, asked one by one; nothing when one typed
    // cannot be read.
    std::optional<std::map<int, double>> askOpeningBalances(const QString& text);

    app::Session& session_;
};

}  // namespace settings
