/*
 * Gives Form3 and Form4 one common ending for a save.
 */
#include "settings/editor_save.h"

#include <QLabel>

#include "ui/book_command.h"

namespace settings {

void finishSave(QWidget* editor, QLabel* message, const ledger::EditorSave& saved) {
    if (saved.done) {
        editor->close();
        return;
    }
    ui::showOutcome(message, saved.message, true);
    // Form3 hides its label before saving.
    message->show();
}

}  // namespace settings
