#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace support {

// What an input dialog showed when it opened.
struct InputShown {
    QString title;
    QString proposed;
};

// Types `typed` into the input dialog the next command opens and presses OK, or Cancel when
// `ok` is false; keeps what the dialog showed in `shown`.
inline void answerNextInput(const QString& typed, InputShown* shown = nullptr, bool ok = true) {
    QTimer::singleShot(0, [typed, shown, ok] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no input dialog");
        if (shown) *shown = {dialog->windowTitle(), dialog->textValue()};
        dialog->setTextValue(typed);
        ok ? dialog->accept() : dialog->reject();
    });
}

// While it lives, every input dialog that opens is answered in turn with the next of the
// answers (the last one again once they run out), and its prompt is kept.
class InputDialogAnswers {
public:
    explicit InputDialogAnswers(QStringList answers) : answers_(std::move(answers)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenDialog(); });
        poll_.start(5);
    }

    const QStringList& prompts() const { return prompts_; }

private:
    void answerOpenDialog() {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // An answered dialog is hidden at once.
        if (!dialog || !dialog->isVisible()) return;
        prompts_.append(dialog->labelText());
        dialog->setTextValue(
            answers_.value(prompts_.size() - 1, answers_.value(answers_.size() - 1)));
        dialog->accept();
    }

    QStringList answers_;
    QStringList prompts_;
    QTimer poll_;
};

}  // namespace support
