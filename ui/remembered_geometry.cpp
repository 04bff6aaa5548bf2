/*
 * Restores a window's saved geometry once, then hooks its events to save the geometry again at
 * each close.
 */
#include "ui/remembered_geometry.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

#include "ui/event_hook.h"

namespace ui {

void rememberGeometry(QWidget* window) {
    // The key is built once from the object name, so the name must be set before this call.
    const QString key = window->objectName() + QStringLiteral("/geometry");
    const QByteArray saved = QSettings().value(key).toByteArray();
    if (!saved.isEmpty()) window->restoreGeometry(saved);
    EventHook::install(window, [window, key](QEvent* event) {
        if (event->type() == QEvent::Close) QSettings().setValue(key, window->saveGeometry());
        return false;
    });
}

}  // namespace ui
