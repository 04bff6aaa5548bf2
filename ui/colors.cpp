/*
 * Recolours a widget through a changed copy of its palette. Several roles are set together because
 * widget kinds differ in the role they paint with, such as Base for entry fields.
 */
#include "ui/colors.h"

#include <QWidget>

namespace ui {

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

}  // namespace ui
