#include "settings/editor_save.h"

#include <QLabel>

#include "ui/beep.h"

namespace settings {

void finishSave(QWidget* editor, QLabel* message, const ledger::EditorSave& saved) {
    if (saved.done) {
        editor->close();
        return;
    }
    message->setText(saved.message);
    message->show();
    ui::beep();
}

}  // namespace settings
