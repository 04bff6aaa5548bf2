#pragma once

#include <QString>
#include <utility>

#include "ledger/change/undo_history.h"
#include "store/status.h"
#include "ui/long_command.h"

class QLabel;

namespace ui {

// How a window runs a command that changes the book in `dir`: what its result lists as written
// is one step of the undo history under `name`, and the wait shows while a long change runs.
// Returns what the command returned, for its message.
template <typename Command>
auto runBookCommand(ledger::UndoHistory& history, const store::DataDir& dir, const QString& name,
                    Command&& command) {
    const LongChangeWait wait(dir);
    return history.record(name, std::forward<Command>(command));
}

// A command's message replaces what the label showed (an empty message empties it); a
// refusal or failure beeps.
void showOutcome(QLabel* label, const QString& message, bool beep);
void showOutcome(QLabel* label, const store::Status& status);

}  // namespace ui
