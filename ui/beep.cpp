/*
 * Passes the call to QApplication and keeps a process-wide count.
 */
#include "ui/beep.h"

#include <QApplication>

namespace ui {

namespace {
int beeps = 0;
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}

}  // namespace ui
