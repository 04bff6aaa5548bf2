#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace support {

// Answers the question the next command asks with `button` and keeps its text in `asked`; does
// nothing when no question opens.
inline void answerNextQuestion(QMessageBox::StandardButton button, QString* asked = nullptr) {
    QTimer::singleShot(0, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (asked) *asked = box->text();
        box->button(button)->click();
    });
}

}  // namespace support
