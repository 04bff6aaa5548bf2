#pragma once

#include "ledger/book.h"
#include "ledger/change/undo_history.h"
#include "ledger/open_book.h"
#include "store/file_system.h"
#include "text/month.h"

namespace app {

// Values fixed at start and shared by every window of the run.
struct Session {
    // The book as it was opened; `opened` is how its opening for changes went.
    Session(ledger::OpenBook& book, const store::Status& opened)
        : history(book.history()),
          fs(book.book().dir.fs),
          dir(book.book().dir),
          helpFile(dir.path(QStringLiteral("MOZURA.HLP"))),
          startMonth(book.book().current),
          opened(opened) {}

    // The commands' changes of the run that can be taken back.
    ledger::UndoHistory& history;
    store::FileSystem* fs;  // the disk the book is on, for the files beside it (the help)
    store::DataDir dir;
    QString helpFile;
    // The graph scale in percent as typed, and its value for drawing.
    QString graphScale = QStringLiteral("100");
    double graphScalePercent = 100;
    text::MonthKey startMonth;  // today's year and month when the program started
    store::Status opened;       // a failure stops the start-up where it is shown

    ledger::Book book() const { return {dir, startMonth}; }
};

}  // namespace app
