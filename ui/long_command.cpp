/*
 * Shows a wait cursor and swallows user input while a slow command runs. LongCommand does so with
 * an application-wide event filter; LongChangeWait creates one only once its listener hears of a
 * long enough change.
 */
#include "ui/long_command.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <utility>

#include "ui/user_input.h"

namespace ui {

LongCommand::LongCommand(bool active) : active_(active) {
    if (!active_) return;
    QCoreApplication::instance()->installEventFilter(this);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QGuiApplication::sync();  // the cursor shows before the command starts
}

LongCommand::~LongCommand() {
    if (!active_) return;
    // What arrived while the command ran is delivered now, into the filter.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

LongChangeWait::LongChangeWait(const store::DataDir& dir) : heard_(dir.heard) {
    if (!heard_) return;
    outer_ = std::exchange(*heard_, [this](int files) {
        // A later long change finds wait_ set and keeps the first wait.
        if (!wait_ && ledger::isLongChange(files)) wait_.emplace(true);
    });
}

LongChangeWait::~LongChangeWait() {
    // This body runs before wait_ is destroyed, so the former listener is back when LongCommand's
    // destructor processes events.
    if (heard_) *heard_ = std::move(outer_);
}

bool LongCommand::eventFilter(QObject*, QEvent* event) {
    return isUserInput(event->type());
}

}  // namespace ui
