/*
 * Turns rectangles in twips into logical pixels at the widget's own DPI, and enlarges windows that
 * are too small for their controls. The enlarging reads geometry already set, so it has to come
 * after the controls are placed.
 */
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {

// What a classic window frame takes from the outer size before the platform tells the real
// one: borders of 4 px and a title bar of 23 px.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 31;

qreal dpiOf(const QWidget* widget) {
    if (widget) return widget->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96;
}

}  // namespace

// Rounds to the nearest pixel: at 96 DPI a pixel is 15 twips, so 100 twips are 6.67 and give 7.
int twipsToPixels(int twips, qreal logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    const qreal dpi = dpiOf(widget);
    widget->setGeometry(twipsToPixels(left, dpi), twipsToPixels(top, dpi),
                        twipsToPixels(width, dpi), twipsToPixels(height, dpi));
}

void placeWindowTwips(QWidget* window, int left, int top, int width, int height) {
    const qreal dpi = dpiOf(window);
    window->move(twipsToPixels(left, dpi), twipsToPixels(top, dpi));
    // resize() takes the size without the frame: at 96 DPI 4800 twips are 320 pixels, so 312
    // remain. A tiny size stops at 1.
    window->resize(std::max(1, twipsToPixels(width, dpi) - kFrameWidth),
                   std::max(1, twipsToPixels(height, dpi) - kFrameHeight));
}

void growToShow(QWidget* window, const QWidget* content, int reservedHeight) {
    const QRect used = content->childrenRect();
    // right() is the last pixel inside the rectangle, so adding 4 leaves three free pixels after
    // it.
    const int width = std::max(window->width(), used.right() + 4);
    const int height = std::max(window->height(), used.bottom() + 4 + reservedHeight);
    window->resize(width, height);
}

void growHeightToShow(QWidget* window, const QList<const QWidget*>& controls) {
    int bottom = window->height();
    for (const QWidget* control : controls)
        bottom = std::max(bottom, control->geometry().bottom() + 4);
    window->resize(window->width(), bottom);
}

}  // namespace ui
