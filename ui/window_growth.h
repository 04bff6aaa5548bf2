#pragma once

#include <QList>

class QWidget;

namespace ui {

// How a control follows a window that is made larger than it was laid out.
enum class Follow { RightAndBottomEdges, BottomEdge, RightEdge };

struct Follower {
    QWidget* control;
    Follow follow;
};

// From now on the window never gets smaller than it is. When it grows, each follower grows
// with the right and bottom edges or with the bottom edge alone, or moves with the right
// edge; every other control keeps its laid-out place.
void growWithWindow(QWidget* window, const QList<Follower>& followers);

// A follower built after growWithWindow, at its laid-out place: placed for the window's
// growth so far, and following it from now on.
void followWindow(QWidget* window, Follower follower);

}  // namespace ui
