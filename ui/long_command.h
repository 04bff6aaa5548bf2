#pragma once

#include <QObject>
#include <optional>

#include "ledger/change/book_change.h"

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

// Around a command that changes the book in `dir`: the long command's wait from the moment a
// change announces more than a dozen files until this ends. It listens in place of whoever
// listened before, and gives the book back to them when it ends.
class LongChangeWait {
public:
    explicit LongChangeWait(const store::DataDir& dir);
    ~LongChangeWait();
    LongChangeWait(const LongChangeWait&) = delete;
    LongChangeWait& operator=(const LongChangeWait&) = delete;

private:
    std::optional<LongCommand> wait_;
    store::DataDir::FilesHeard* heard_;
    store::DataDir::FilesHeard outer_;  // back in place before the wait ends
};

}  // namespace ui
