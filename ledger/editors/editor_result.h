#pragma once

#include <QString>

namespace ledger {

// What an editor window shows when it opens: its text and the message for its label.
struct EditorOpen {
    QString text;
    QString message;
};

// What an editor window does after its save button: close when the save is done, else stay
// open with the message (and a beep).
struct EditorSave {
    bool done = false;
    QString message;

    static EditorSave saved() { return {true, {}}; }
    static EditorSave refused(const QString& message) { return {false, message}; }
};

}  // namespace ledger
