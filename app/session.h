#pragma once

#include "ledger/book.h"
#include "ledger/change/undo_history.h"
#include "store/file_system.h"
#include "text/month.h"

namespace app {

// Values fixed at start and shared by every window of the run.
struct Session {
    explicit Session(store::FileSystem& files) : history(files), fs(&history.files()) {
        dir.fs = fs;
    }

    // Every write of the run passes it, so that the changes can be taken back.
    ledger::UndoHistory history;
    store::FileSystem* fs;
    store::DataDir dir;
    QString helpFile;
    // The graph scale in percent as typed, and its value for drawing.
    QString graphScale = QStringLiteral("100");
    double graphScalePercent = 100;
    text::MonthKey startMonth;  // today's year and month when the program started

    ledger::Book book() const { return {dir, startMonth}; }
};

}  // namespace app
