#include "cli/book_start.h"

#include "cli/command.h"
#include "ledger/change/book_change.h"
#include "ledger/startup_files.h"
#include "store/category_file.h"

namespace cli {

namespace {

store::Status startBook(const Session& session) {
    const store::DataDir& dir = session.book.dir;
    if (const store::Status recovered = ledger::recoverBook(dir); !recovered) return recovered;
    const ledger::FirstRun firstRun = ledger::openCashBalance(dir);
    if (!firstRun.status) return firstRun.status;
    return ledger::startNewMonth(dir, session.book.current).status;
}

}  // namespace

HeldBook holdBook(const Session& session) {
    const store::DataDir& dir = session.book.dir;
    if (dir.fs->exists(store::categoryFilePath(dir)) != store::Existence::present)
        return {nullptr,
                store::Status::failure(
                    QStringLiteral("%1 に家計簿がありません（menuna.dat がありません）。mozu.env "
                                   "か --data でデータディレクトリを指定してください")
                        .arg(dir.prefix.isEmpty() ? QStringLiteral("現在のディレクトリ")
                                                  : dir.prefix))};
    HeldBook held{std::make_unique<store::DirectoryLock>(dir.prefix), {}};
    if (!held.lock->acquired())
        held.status = store::Status::failure(store::alreadyRunningMessage(held.lock->holder()));
    else
        held.status = startBook(session);
    return held;
}

}  // namespace cli
