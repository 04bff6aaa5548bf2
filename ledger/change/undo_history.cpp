#include "ledger/change/undo_history.h"

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/balance_file.h"
#include "store/fields.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

QString changedSinceMessage(const QString& path) {
    return QStringLiteral("%1が変更されているため、元に戻せません").arg(path.section(u'/', -1));
}

bool isBalanceFile(const store::DataDir& dir, const QString& path) {
    for (int account = 0; account <= kHighestAccount; ++account)
        if (path == store::balanceFilePath(dir, text::twoDigit(account))) return true;
    return false;
}

double balanceOf(const QByteArray& bytes) {
    return text::valueOf(store::firstField(text::decodeCp932(bytes)));
}

// The main window's reload writes the balance it shows into the balance file in a form of
// its own: the same balance in other bytes is no change made since.
bool holdsWhatWasWritten(const store::DataDir& dir, const WrittenFile& file,
                         const std::optional<QByteArray>& now) {
    if (now == file.after) return true;
    return now && file.after && isBalanceFile(dir, file.path) &&
           balanceOf(*now) == balanceOf(*file.after);
}

// Each file back to its bytes before, checked on the bytes the change reads anyway (a
// transfer twelve months back taken back: 28 reads fewer).
BookChange restoring(const store::DataDir& dir, const std::vector<WrittenFile>& files) {
    BookChange change;
    for (const WrittenFile& file : files) {
        BookChange::Check unchanged = [&dir, &file](const std::optional<QByteArray>& now) {
            return holdsWhatWasWritten(dir, file, now)
                       ? store::Status::success()
                       : store::Status::failure(changedSinceMessage(file.path));
        };
        if (file.before)
            change.files.push_back(
                {file.path, [bytes = *file.before](const auto&) { return std::optional(bytes); },
                 false, std::move(unchanged)});
        else
            change.files.push_back({file.path, {}, true, std::move(unchanged)});
    }
    return change;
}

}  // namespace

void UndoHistory::add(const QString& name, const std::vector<WrittenFile>& written) {
    if (written.empty()) return;
    steps_.push_back({name, written});
    if (steps_.size() > kSteps) steps_.pop_front();
    if (listener_) listener_();
}

void UndoHistory::clear() {
    steps_.clear();
    if (listener_) listener_();
}

UndoHistory::Undone UndoHistory::takeBack(const store::DataDir& dir) {
    if (steps_.empty()) return {};
    const Step& step = steps_.back();
    if (const store::Status restored = applyChange({dir, {}}, restoring(dir, step.files)).status;
        !restored)
        return {false, restored.message};
    const QString message = step.name + QStringLiteral("を取り消しました");
    steps_.pop_back();
    if (listener_) listener_();
    return {true, message};
}

}  // namespace ledger
