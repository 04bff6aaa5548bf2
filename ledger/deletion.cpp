#include "ledger/deletion.h"

#include "ledger/carry_forward.h"
#include "ledger/counterpart.h"
#include "ledger/month_range.h"
#include "ledger/month_snapshot.h"
#include "store/month_file.h"
#include "store/text_file.h"

namespace ledger {

namespace {

Deletion failed(const store::Status& status) {
    return {status.message, {}, true};
}

// Deletes one line of a month and carries its account forward; the snapshot of a changed
// file is kept for an undo.
store::Status deleteAndCarry(const Book& book, const QString& account, const text::MonthKey& month,
                             int distance, std::vector<MonthSnapshot>& snapshots) {
    const auto snapshot = takeSnapshot(book.dir, account, month);
    const QString path = store::monthFilePath(book.dir, account, month);
    if (!snapshot) return store::Status::failure(store::unreadableMessage(path));
    const store::Status deleted = deleteLine(*book.dir.fs, path, distance);
    if (!deleted) return deleted;
    snapshots.push_back(*snapshot);
    return carryForward(book, account, month);
}

bool isTransferRow(const QStringList& cells) {
    return cells.size() > 2 && (cells[2] == u"15" || cells[2] == u"16");
}

}  // namespace

store::Status deleteLine(store::FileSystem& fs, const QString& path, int distance) {
    auto lines = store::readLines(fs, path);
    if (!lines) return store::Status::failure(store::unreadableMessage(path));
    if (distance < 0 || distance >= lines->size()) return store::Status::success();
    lines->removeAt(lines->size() - 1 - distance);
    return store::replaceText(fs, path, store::joinLines(*lines));
}

Deletion deleteEntry(const Book& book, const DeleteRequest& request) {
    if (request.month.year.isEmpty() || request.month.month.isEmpty()) return {{}, {}, true};
    if (request.account.isEmpty()) return {};
    if (!book.dir.fs->exists(store::monthFilePath(book.dir, request.account, request.month)))
        return {};
    if (!monthInRange(request.month)) return failed(store::Status::failure(monthRangeMessage()));

    std::vector<MonthSnapshot> snapshots;
    const store::Status own =
        deleteAndCarry(book, request.account, request.month, request.row - 1, snapshots);
    if (!own) return failed(undoAll(book, snapshots, own));
    if (!isTransferRow(request.cells)) return {};

    const CounterpartSearch search = findCounterpart(book.dir, request);
    if (!search.status) return failed(undoAll(book, snapshots, search.status));
    if (!search.found)
        return {{}, QStringLiteral("口座（先）の削除がうまくできませんでした"), true};
    const Counterpart& other = *search.found;
    const store::Status mirror =
        deleteAndCarry(book, other.account, request.month, other.lines - other.line, snapshots);
    if (!mirror) return failed(undoAll(book, snapshots, mirror));
    return {};
}

}  // namespace ledger
