/*
 * Builds a message box with two buttons of its own and blocks in exec until it is answered.
 */
#include "ui/confirm.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

bool confirm(QWidget* owner, const QString& question, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("confirmation"));
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    yes->setObjectName(QStringLiteral("yes"));
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("no"));
    // Enter pressed straight away therefore answers いいえ.
    box.setDefaultButton(no);
    box.exec();
    // Anything but はい, Escape included, comes back as false.
    return box.clickedButton() == yes;
}

}  // namespace ui
