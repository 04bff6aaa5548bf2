#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "ledger/change/book_change.h"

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
    std::vector<WrittenFile> written;  // what the save changed (ledger/change/book_change.h)

    static EditorSave saved(std::vector<WrittenFile> written) {
        return {true, {}, std::move(written)};
    }
    static EditorSave refused(const QString& message) { return {false, message, {}}; }
    // A save that ended as the change did.
    static EditorSave of(AppliedChange applied) {
        return applied.status ? saved(std::move(applied.written)) : refused(applied.status.message);
    }
};

}  // namespace ledger
