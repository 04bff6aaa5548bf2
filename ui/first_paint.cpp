#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

#include "ui/user_input.h"

namespace ui {

namespace {

enum class Waiting {
    forTheFrame,          // runs once the first frame is on the screen
    beforeTheWindowActs,  // and no later than the window's activation or the first input
};

// Watches every object's events, through the application, for the window's first paint.
// The frame is flushed once that paint's handling has returned: by the posted event, or by
// the window's activation, which the window system reports only after it.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, Waiting waiting, std::function<void()> work)
        : QObject(window), window_(window), waiting_(waiting), work_(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (target == window_ && type == QEvent::Paint && !painted_) {
            painted_ = true;
            // Start-up work after the report of the first frame, which times the start-up.
            QCoreApplication::postEvent(
                this, new QEvent(runEvent()),
                waiting_ == Waiting::forTheFrame ? Qt::NormalEventPriority : Qt::LowEventPriority);
        } else if (target == window_ && type == QEvent::WindowActivate) {
            if (painted_ || waiting_ == Waiting::beforeTheWindowActs) run();
        } else if (waiting_ == Waiting::beforeTheWindowActs && isUserInput(type)) {
            run();
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != runEvent()) return QObject::event(event);
        run();
        return true;
    }

private:
    static QEvent::Type runEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    void run() {
        if (!work_) return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
        deleteLater();
    }

    QWidget* window_;
    Waiting waiting_;
    bool painted_ = false;
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work) {
    new FirstFrameWatch(window, Waiting::beforeTheWindowActs, std::move(work));
}

void reportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("MOZURA_FIRST_PAINT")) return;
    new FirstFrameWatch(window, Waiting::forTheFrame, [] {
        std::fputs("first-paint\n", stderr);
        std::fflush(stderr);
        QCoreApplication::exit(0);
    });
}

}  // namespace ui
