#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace support {

// The shown top-level window of that object name, or none.
inline QWidget* openWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
}

// How many top-level windows of that object name there are, shown or not.
inline int windowsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) count += widget->objectName() == name;
    return count;
}

// Shows the window and makes it active, or active again after another window was, so that a
// window that draws on activation draws anew.
inline bool activate(QWidget* window) {
    static QWidget* const other = new QWidget;
    other->show();
    other->activateWindow();
    if (!QTest::qWaitForWindowActive(other)) return false;
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace support
