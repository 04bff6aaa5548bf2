#include "cli/book_start.h"

#include "cli/command.h"
#include "ledger/startup_files.h"

namespace cli {

store::Status startBook(const Session& session) {
    const ledger::FirstRun firstRun = ledger::openCashBalance(session.book.dir);
    if (!firstRun.status) return firstRun.status;
    return ledger::startNewMonth(session.book.dir, session.book.current).status;
}

}  // namespace cli
