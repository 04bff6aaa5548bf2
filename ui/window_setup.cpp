/*
 * Gives a window its flags, name and caption, then its place and closing keys.
 */
#include "ui/window_setup.h"

#include <QWidget>

#include "ui/close_keys.h"
#include "ui/twips.h"

namespace ui {

void setUpWindow(QWidget* window, const char* name, const QString& caption, int left, int top,
                 int width, int height) {
    // Comes before placing, so that the position counts from the screen even with a parent.
    window->setWindowFlags(Qt::Window);
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    placeWindowTwips(window, left, top, width, height);
    closeWithKeys(window);
}

}  // namespace ui
