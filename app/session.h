#pragma once

#include "ledger/book.h"
#include "store/file_system.h"
#include "text/month.h"

namespace app {

// Values fixed at start and shared by every window of the run.
struct Session {
    explicit Session(store::FileSystem& files) : fs(&files) { dir.fs = fs; }

    store::FileSystem* fs;
    store::DataDir dir;
    QString helpFile;
    QString graphScale = QStringLiteral("100");
    text::MonthKey startMonth;  // today's year and month when the program started
    // Set by the per-category menu item from the year and month shown.
    QString handedYear;
    QString handedMonth;

    ledger::Book book() const { return {dir, startMonth}; }
};

}  // namespace app
