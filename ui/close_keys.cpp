#include "ui/close_keys.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include "ui/event_hook.h"

namespace ui {

void closeWithKeys(QWidget* window) {
    // A key a focused control ignores travels up to the window, where this hook sees it.
    EventHook::install(window, [window](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        window->close();
        return true;
    });
    auto* shortcut = new QShortcut(QKeySequence::Close, window, window, &QWidget::close);
    shortcut->setContext(Qt::WindowShortcut);
}

}  // namespace ui
