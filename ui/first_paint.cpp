#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace ui {

namespace {

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that it runs once the frame has been painted and flushed.
            QTimer::singleShot(0, [] {
                std::fputs("first-paint\n", stderr);
                std::fflush(stderr);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

}  // namespace

void reportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("MOZURA_FIRST_PAINT")) return;
    window->installEventFilter(new FirstPaintWatch(window));
}

}  // namespace ui
