#pragma once

#include <QObject>
#include <functional>

namespace ui {

// Hands the events of one object to a function before the object sees them; the function
// returns true to swallow an event. Owned by the watched object.
class EventHook : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QEvent*)>;
    static void install(QObject* watched, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject* watched, Handler handler);
    Handler handler_;
};

}  // namespace ui
