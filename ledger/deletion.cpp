#include "ledger/deletion.h"

#include "ledger/book_change.h"
#include "ledger/counterpart.h"
#include "ledger/month_range.h"
#include "store/data_dir.h"
#include "store/month_file.h"
#include "store/text_file.h"

namespace ledger {

namespace {

Deletion failed(const store::Status& status) {
    return {status.message, {}, true};
}

bool isTransferRow(const QStringList& cells) {
    return cells.size() > 2 && (cells[2] == u"15" || cells[2] == u"16");
}

// One line of a month gone, then its account carried forward.
void addDeletion(const Book& book, const QString& account, const text::MonthKey& month,
                 int distance, BookChange& change) {
    change.files.push_back({store::monthFilePath(book.dir, account, month),
                            [distance](const std::optional<QByteArray>& old) {
                                return withoutLine(old.value_or(QByteArray()), distance);
                            }});
    change.carries.push_back({account, month});
}

}  // namespace

std::optional<QByteArray> withoutLine(const QByteArray& bytes, int distance) {
    const std::vector<QByteArray> lines = store::splitByteLines(bytes);
    const qsizetype count = static_cast<qsizetype>(lines.size());
    if (distance < 0 || distance >= count) return std::nullopt;
    QByteArray kept;
    kept.reserve(bytes.size());
    for (qsizetype i = 0; i < count; ++i)
        if (i != count - 1 - distance) kept += lines[i];
    return kept;
}

Deletion deleteEntry(const Book& book, const DeleteRequest& request) {
    if (request.month.year.isEmpty() || request.month.month.isEmpty()) return {{}, {}, true};
    if (request.account.isEmpty()) return {};
    const QString path = store::monthFilePath(book.dir, request.account, request.month);
    switch (book.dir.fs->exists(path)) {
        case store::Existence::absent:
            return {};
        case store::Existence::unknown:
            return failed(store::Status::failure(store::unreadableMessage(path)));
        case store::Existence::present:
            break;
    }
    if (!monthInRange(request.month)) return failed(store::Status::failure(monthRangeMessage()));

    BookChange change;
    addDeletion(book, request.account, request.month, request.row - 1, change);
    bool counterpartMissing = false;
    if (isTransferRow(request.cells)) {
        const CounterpartSearch search = findCounterpart(book.dir, request);
        if (!search.status) return failed(search.status);
        counterpartMissing = !search.found;
        if (const auto& other = search.found)
            addDeletion(book, other->account, request.month, other->lines - other->line, change);
    }
    if (const store::Status deleted = applyChange(book, change); !deleted) return failed(deleted);
    if (counterpartMissing)
        return {{}, QStringLiteral("口座（先）の削除がうまくできませんでした"), true};
    return {};
}

}  // namespace ledger
