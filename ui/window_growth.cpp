/*
 * Keeps each follower's laid-out rectangle and works out its place afresh from it at every resize,
 * so rounding or repeated resizing cannot add up. The window's minimum size doubles as the record
 * of its laid-out size, so it must be set before a follower is added.
 */
#include "ui/window_growth.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "ui/event_hook.h"

namespace ui {

namespace {

struct LaidOut {
    // Turns null when the control is deleted, so that a hook outliving it does nothing.
    QPointer<QWidget> control;
    QRect rect;
    Follow follow;
};

// With a growth of 50 x 20, a 100 x 40 control becomes 150 x 60, or 100 x 60, or moves 50 to the
// right.
QRect followed(const LaidOut& laidOut, QSize growth) {
    QRect rect = laidOut.rect;
    switch (laidOut.follow) {
        case Follow::RightAndBottomEdges:
            rect.setSize(rect.size() + growth);
            break;
        case Follow::BottomEdge:
            rect.setHeight(rect.height() + growth.height());
            break;
        case Follow::RightEdge:
            rect.translate(growth.width(), 0);
            break;
    }
    return rect;
}

}  // namespace

void growWithWindow(QWidget* window, const QList<Follower>& followers) {
    window->setMinimumSize(window->size());
    for (const Follower& f : followers) followWindow(window, f);
}

void followWindow(QWidget* window, Follower follower) {
    // The window never gets smaller than laid out, so its minimum size is its laid-out size.
    const QSize laidOutSize = window->minimumSize();
    const LaidOut laidOut{follower.control, follower.control->geometry(), follower.follow};
    const auto place = [window, laidOutSize, laidOut] {
        if (laidOut.control)
            laidOut.control->setGeometry(
                followed(laidOut, (window->size() - laidOutSize).expandedTo({0, 0})));
    };
    place();
    EventHook::install(window, [place](QEvent* event) {
        if (event->type() == QEvent::Resize) place();
        return false;
    });
}

}  // namespace ui
