/*
 * Wraps a handler in an event filter that is a child of the watched object and is deleted with it.
 */
#include "ui/event_hook.h"

namespace ui {

EventHook::EventHook(QObject* watched, Handler handler)
    : QObject(watched), handler_(std::move(handler)) {}

void EventHook::install(QObject* watched, Handler handler) {
    watched->installEventFilter(new EventHook(watched, std::move(handler)));
}

bool EventHook::eventFilter(QObject*, QEvent* event) {
    return handler_(event);
}

}  // namespace ui
