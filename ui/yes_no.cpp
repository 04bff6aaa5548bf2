/*
 * Asks a question in a message box and waits for the answer.
 */
#include "ui/yes_no.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

bool askYesNo(QWidget* owner, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setObjectName(QStringLiteral("yesNoDialog"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::No);
    // Escape picks No, the one button with that role, so a dismissed question gives false.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace ui
