#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "ui/twips.h"

class QLabel;
class QPushButton;

namespace ui {

// A control named as the layout names it, placed at a rectangle in twips.
template <typename Widget>
Widget* make(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    placeTwips(widget, left, top, width, height);
    return widget;
}

// A label with its text at the top left, wrapped within its width.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height);

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height);

// Focus moves through the controls in this order, starting at the first.
void chainTabOrder(const QList<QWidget*>& order);

}  // namespace ui
