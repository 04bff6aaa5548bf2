#include "ui/window_growth.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "ui/event_hook.h"

namespace ui {

namespace {

struct LaidOut {
    QPointer<QWidget> control;
    QRect rect;
    Follow follow;
};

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
    const QSize laidOutSize = window->size();
    window->setMinimumSize(laidOutSize);
    std::vector<LaidOut> laidOut;
    for (const Follower& f : followers)
        laidOut.push_back({f.control, f.control->geometry(), f.follow});
    EventHook::install(window, [window, laidOutSize, laidOut](QEvent* event) {
        if (event->type() != QEvent::Resize) return false;
        const QSize growth = (window->size() - laidOutSize).expandedTo({0, 0});
        for (const LaidOut& l : laidOut)
            if (l.control) l.control->setGeometry(followed(l, growth));
        return false;
    });
}

}  // namespace ui
