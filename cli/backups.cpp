/*
 * Lists the book's backups and puts one of them back. Both commands work from listSnapshots:
 * backups prints a row for each snapshot, and restore accepts only a name that is found there.
 * Restoring goes through the name, the --yes flag and holdBook in turn before it calls
 * restoreSnapshot, so an unknown name or a missing flag ends the command without taking the lock.
 */
#include "ledger/change/backups.h"

#include <optional>

#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/table.h"
#include "text/clock.h"

namespace cli {

namespace {

int listBackups(const Session& session) {
    const std::vector<ledger::Snapshot> snapshots = ledger::listSnapshots(session.book.dir);
    if (snapshots.empty()) {
        printLine(session.out, QStringLiteral("バックアップはまだありません"));
        return kDone;
    }
    std::vector<QStringList> rows{{QStringLiteral("名前"), QStringLiteral("日時"),
                                   QStringLiteral("記帳"), QStringLiteral("残高の総合計")}};
    // An unreadable snapshot keeps its row, with a word in place of the entry count and a blank
    // total, so that its figures are not shown as real.
    for (const ledger::Snapshot& snapshot : snapshots)
        rows.push_back({snapshot.name, ledger::takenAt(snapshot.name),
                        snapshot.readable ? QStringLiteral("%1件").arg(snapshot.entries)
                                          : QStringLiteral("読めない"),
                        snapshot.readable ? ledger::yen(snapshot.grandTotal) : QString()});
    printColumns(session.out, rows, {true, true, false, false});
    return kDone;
}

struct RestoreOptions {
    std::string name;
    bool yes = false;
};

int restore(const Session& session, const RestoreOptions& options) {
    const store::DataDir& dir = session.book.dir;
    const QString name = QString::fromStdString(options.name);
    std::optional<ledger::Snapshot> chosen;
    // Names must match exactly, and the typed text goes on to restoreSnapshot only after it has
    // equalled a listed name.
    for (const ledger::Snapshot& snapshot : ledger::listSnapshots(dir))
        if (snapshot.name == name) chosen = snapshot;
    if (!chosen)
        return fail(
            session,
            QStringLiteral("%1のバックアップはありません（一覧: mozura-cli backups）").arg(name),
            kFailed);
    // Nothing here waits for an answer: without --yes the question goes to the error stream, the
    // command fails, and the user runs it again with the flag.
    if (!options.yes) {
        printLine(session.err, ledger::restoreQuestion(ledger::presentBook(dir), *chosen));
        return fail(session, QStringLiteral("戻すには --yes を付けてもう一度実行してください"),
                    kFailed);
    }
    // As every command that writes: refused while the window or another copy has the book
    // open, and a command a crash interrupted is rolled back first.
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const store::Status restored = ledger::restoreSnapshot(session.book, name, text::clock().now());
    if (!restored) return fail(session, restored.message, kFailed);
    printLine(session.out, QStringLiteral("%1のバックアップに戻しました").arg(name));
    return kDone;
}

}  // namespace

void addBackups(CLI::App& app, Commands& commands) {
    CLI::App* backups = addCommand(
        app, "backups", "帳簿のバックアップ（データディレクトリの backup/）を新しい順に表示します");
    commands.push_back({backups, [](const Session& s) { return listBackups(s); }});

    // These options belong to restore alone; backups takes none, so its lambda captures nothing.
    auto options = std::make_shared<RestoreOptions>();
    CLI::App* restore =
        addCommand(app, "restore",
                   "帳簿をバックアップの状態に戻します（いまの帳簿は先にバックアップに残します）");
    restore->add_option("NAME", options->name, "バックアップの名前（yyyymmdd）")->required();
    restore->add_flag("--yes", options->yes, "確認のうえ、帳簿のファイルをすべて置き換えます");
    commands.push_back(
        {restore, [options](const Session& s) { return cli::restore(s, *options); }});
}

}  // namespace cli
