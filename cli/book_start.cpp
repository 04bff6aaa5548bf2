/*
 * Runs the steps that must precede a write, stopping at the first failed status.
 */
#include "cli/book_start.h"

#include "cli/command.h"
#include "ledger/change/book_change.h"
#include "ledger/startup_files.h"

namespace cli {

store::Status holdBook(const Session& session) {
    const store::DataDir& dir = session.book.dir;
    if (const store::Status held = session.opened.holdForChanges(store::Refused::command); !held)
        return held;
    // Needs the lock from above: without it the leftovers could belong to a change another program
    // is still making.
    ledger::removeLeftovers(dir);
    const ledger::FirstRun firstRun = ledger::openCashBalance(dir);
    if (!firstRun.status) return firstRun.status;
    return ledger::startNewMonth(dir, session.book.current).status;
}

}  // namespace cli
