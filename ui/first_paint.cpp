#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace ui {

namespace {

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that it runs once the frame has been painted and flushed.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work) {
    window->installEventFilter(new FirstFrameWatch(window, std::move(work)));
}

void reportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("MOZURA_FIRST_PAINT")) return;
    afterFirstFrame(window, [] {
        std::fputs("first-paint\n", stderr);
        std::fflush(stderr);
        QCoreApplication::exit(0);
    });
}

}  // namespace ui
