#include "ui/long_command.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace ui {

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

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

LongChangeWait::LongChangeWait()
    : watch_([this](int files) {
          if (!wait_ && ledger::isLongChange(files)) wait_.emplace(true);
      }) {}

bool LongCommand::eventFilter(QObject*, QEvent* event) {
    return isUserInput(event->type());
}

}  // namespace ui
