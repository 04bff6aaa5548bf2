/*
 * Shows an outcome in a label; the status overload beeps exactly when the status tests false.
 */
#include "ui/book_command.h"

#include <QLabel>

#include "ui/beep.h"

namespace ui {

void showOutcome(QLabel* label, const QString& message, bool beep) {
    label->setText(message);
    if (beep) ui::beep();
}

void showOutcome(QLabel* label, const store::Status& status) {
    showOutcome(label, status.message, !status);
}

}  // namespace ui
