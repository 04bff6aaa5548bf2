#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/user_input.h"

namespace ui {

namespace {

// Watches the window for its first paint. With `beforeInput`, the window's activation and
// any input to any window run the work at once if they come first.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, bool beforeInput, std::function<void()> work)
        : QObject(window), window_(window), beforeInput_(beforeInput), work_(std::move(work)) {
        watched()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (target == window_ && type == QEvent::Paint && !queued_) {
            queued_ = true;
            // Queued, so that it runs once the frame has been painted and flushed.
            QTimer::singleShot(0, this, [this] { run(); });
        } else if (beforeInput_ &&
                   (isUserInput(type) || (target == window_ && type == QEvent::WindowActivate))) {
            run();
        }
        return false;
    }

private:
    QObject* watched() const {
        return beforeInput_ ? static_cast<QObject*>(QCoreApplication::instance()) : window_;
    }

    void run() {
        if (!work_) return;
        watched()->removeEventFilter(this);
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
        deleteLater();
    }

    QWidget* window_;
    bool beforeInput_;
    bool queued_ = false;
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work) {
    new FirstFrameWatch(window, true, std::move(work));
}

void reportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("MOZURA_FIRST_PAINT")) return;
    new FirstFrameWatch(window, false, [] {
        std::fputs("first-paint\n", stderr);
        std::fflush(stderr);
        QCoreApplication::exit(0);
    });
}

}  // namespace ui
