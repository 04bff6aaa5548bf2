#include "ledger/deletion.h"

#include "ledger/carry_forward.h"
#include "ledger/counterpart.h"
#include "ledger/month_range.h"
#include "ledger/month_snapshot.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

Deletion failed(const store::Status& status) {
    return {status.message, {}, true};
}

bool incomplete(const text::MonthKey& month) {
    return month.year.isEmpty() || month.month.isEmpty();
}

// The entry of line n - distance, nothing when the file has no such line.
std::optional<store::Entry> entryAt(const QStringList& lines, int distance) {
    if (distance < 0 || distance >= lines.size()) return std::nullopt;
    const std::vector<store::Entry> entries =
        store::parseEntries(lines[lines.size() - 1 - distance]);
    if (entries.empty()) return std::nullopt;
    return entries.front();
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

}  // namespace

store::Status deleteLine(store::FileSystem& fs, const QString& path, int distance) {
    auto lines = store::readLines(fs, path);
    if (!lines) return store::Status::failure(store::unreadableMessage(path));
    if (distance < 0 || distance >= lines->size()) return store::Status::success();
    lines->removeAt(lines->size() - 1 - distance);
    return store::replaceText(fs, path, store::joinLines(*lines));
}

Deletion deleteEntry(const Book& book, int account, const text::MonthKey& month, int distance) {
    if (incomplete(month)) return {{}, {}, true};
    if (const store::Status usable = checkMonth(month); !usable) return failed(usable);
    const QString code = store::accountCode(account);
    const QString path = store::monthFilePath(book.dir, code, month);
    if (!book.dir.fs->exists(path)) return {};
    const auto lines = store::readLines(*book.dir.fs, path);
    if (!lines) return failed(store::Status::failure(store::unreadableMessage(path)));
    const std::optional<store::Entry> entry = entryAt(*lines, distance);

    std::vector<MonthSnapshot> snapshots;
    const store::Status own = deleteAndCarry(book, code, month, distance, snapshots);
    if (!own) return failed(undoAll(book, snapshots, own));
    if (!entry || !store::category::isTransferText(entry->code)) return {};

    const CounterpartSearch search = findCounterpart(book.dir, account, month, *entry);
    if (!search.status) return failed(undoAll(book, snapshots, search.status));
    if (!search.found)
        return {{}, QStringLiteral("口座（先）の削除がうまくできませんでした"), true};
    const Counterpart& other = *search.found;
    const store::Status mirror =
        deleteAndCarry(book, other.account, month, other.lines - other.line, snapshots);
    if (!mirror) return failed(undoAll(book, snapshots, mirror));
    return {};
}

Deletion deleteRow(const Book& book, const DeleteRequest& request) {
    if (incomplete(request.month)) return {{}, {}, true};
    if (const store::Status usable = checkMonth(request.month); !usable) return failed(usable);
    if (request.row < 1) return {{}, {}, true};
    if (request.account.isEmpty()) return {};
    return deleteEntry(book, static_cast<int>(text::valueOf(request.account)), request.month,
                       request.row - 1);
}

}  // namespace ledger
