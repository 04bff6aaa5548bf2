#pragma once

#include "ledger/editors/editor_result.h"

class QLabel;
class QWidget;

namespace settings {

// An editor closes after a save that is done; otherwise it stays open with the message in
// its label and a beep.
void finishSave(QWidget* editor, QLabel* message, const ledger::EditorSave& saved);

}  // namespace settings
