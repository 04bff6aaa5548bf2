#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/book_check.h"
#include "ledger/change/book_change.h"

namespace cli {

namespace {

QString agreesMessage() {
    return QStringLiteral("繰越と残高は合っています");
}

// Exit 1 when a carry-over or balance file disagrees with the entries, each value shown, or
// when an entry's day is broken, each such entry named.
int check(const Session& session) {
    const ledger::BookCheck check = ledger::checkBook(session.book.dir, session.book.current);
    if (!check.status) return fail(session, check.status.message, kFailed);
    // A crash's half change is no disagreement to repair: the next start rolls it back.
    const QString interrupted = ledger::interruptedChangeNote(session.book.dir);
    if (!interrupted.isEmpty()) printLine(session.out, interrupted);
    if (check.mismatches.empty()) {
        printLine(session.out, agreesMessage());
    } else {
        printLine(session.out, ledger::checkSummary(check));
        if (interrupted.isEmpty())
            printLine(session.out, QStringLiteral("mozura-cli repair で直せます"));
    }
    for (const QString& line : ledger::badDayLines(check)) printLine(session.out, line);
    return check.mismatches.empty() && check.badDays.empty() ? kDone : kFailed;
}

// Carries every disagreeing chain forward again from the entries.
int repair(const Session& session) {
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const ledger::BookCheck check = ledger::checkBook(session.book.dir, session.book.current);
    if (!check.status) return fail(session, check.status.message, kFailed);
    if (check.mismatches.empty()) {
        printLine(session.out, agreesMessage());
        return kDone;
    }
    const store::Status repaired = ledger::repairBook(session.book, check).status;
    if (!repaired) return fail(session, repaired.message, kFailed);
    printLine(session.out, QStringLiteral("繰越と残高を直しました"));
    return kDone;
}

}  // namespace

void addCheck(CLI::App& app, Commands& commands) {
    CLI::App* check = addCommand(
        app, "check",
        "繰越の行と残高ファイルが明細と合うか、明細の日が01〜31か調べます（違えば終了状態 1）");
    commands.push_back({check, &cli::check});
    CLI::App* repair = addCommand(
        app, "repair", "合わない繰越と残高を明細から計算し直します（繰越の修復 と同じ）");
    commands.push_back({repair, &cli::repair});
}

}  // namespace cli
