/*
 * Asks for a text in a modal dialog prefilled with a proposal; isEmpty() on the result holds both
 * for a cancel and for an accepted blank field.
 */
#include "ui/input_dialog.h"

#include <QInputDialog>

namespace ui {

QString askText(QWidget* owner, const QString& prompt, const QString& title,
                const QString& proposed) {
    QInputDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("inputDialog"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace ui
