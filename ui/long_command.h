#pragma once

#include <QObject>

namespace ui {

// While a long command runs: the wait cursor over the program, and no mouse or key input
// reaches any window. Input given meanwhile is dropped when the command ends, so that no click
// lands on rows the command has changed. Does nothing when not active. Nothing may ask the
// user a question while it lives: no answer could reach the question.
class LongCommand : public QObject {
    Q_OBJECT
public:
    explicit LongCommand(bool active);
    ~LongCommand() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active_;
};

}  // namespace ui
