#pragma once

#include <QString>

class QWidget;

namespace ui {

// Makes a secondary window: its own top-level window, named as its class, with its caption
// and its outer rectangle in twips, closed by Escape and Ctrl+W.
void setUpWindow(QWidget* window, const char* name, const QString& caption, int left, int top,
                 int width, int height);

}  // namespace ui
