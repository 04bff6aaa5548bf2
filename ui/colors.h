#pragma once

#include <QColor>

class QWidget;

namespace ui {

// A colour given as one number 0xBBGGRR: blue in the high byte, red in the low one.
inline QColor bgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline const QColor kLightGreen = bgr(0xC0FFC0);
inline const QColor kGrey = bgr(0xC0C0C0);

void setBackground(QWidget* widget, const QColor& color);
void setForeground(QWidget* widget, const QColor& color);

}  // namespace ui
