#include "cli/book_start.h"

#include "cli/command.h"
#include "ledger/startup_files.h"
#include "store/category_file.h"

namespace cli {

store::Status startBook(const Session& session) {
    // Every book holds its category list, and the program never writes one: without it the
    // directory is not a book, and nothing is written there.
    const store::DataDir& dir = session.book.dir;
    if (!dir.fs->exists(store::categoryFilePath(dir)))
        return store::Status::failure(
            QStringLiteral("%1 に家計簿がありません（menuna.dat がありません）。mozu.env か "
                           "--data でデータディレクトリを指定してください")
                .arg(dir.prefix.isEmpty() ? QStringLiteral("現在のディレクトリ") : dir.prefix));
    const ledger::FirstRun firstRun = ledger::openCashBalance(session.book.dir);
    if (!firstRun.status) return firstRun.status;
    return ledger::startNewMonth(session.book.dir, session.book.current).status;
}

}  // namespace cli
