#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/user_input.h"

namespace ui {

namespace {

// Watches the window for its first paint and its activation, and every window for the first
// input.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work)) {
        window->installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isUserInput(event->type()) ||
            (watched == window_ && event->type() == QEvent::WindowActivate)) {
            run();
        } else if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // Queued, so that it runs once the frame has been painted and flushed.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run() {
        if (!work_) return;
        window_->removeEventFilter(this);
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
        deleteLater();
    }

    QWidget* window_;
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work) {
    new FirstFrameWatch(window, std::move(work));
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
