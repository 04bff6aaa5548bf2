#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace ui {

// 1440 twips are one inch; logical pixels follow the screen's logical DPI.
int twipsToPixels(int twips, qreal logicalDpi);

// Places a child control at a rectangle given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// Places a top-level window whose outer size (frame included) is given in twips.
void placeWindowTwips(QWidget* window, int left, int top, int width, int height);

// Enlarges a window whose content area (below `reservedHeight` pixels of bars) is too small
// for the controls laid on it, so that no control is cut off.
void growToShow(QWidget* window, const QWidget* content, int reservedHeight);

// Enlarges a window's height only, so that the given controls are not cut off at the bottom.
void growHeightToShow(QWidget* window, const QList<const QWidget*>& controls);

}  // namespace ui
