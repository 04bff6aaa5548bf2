#include "ledger/change/undo_history.h"

#include <map>

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/balance_file.h"
#include "store/fields.h"
#include "store/file_state.h"
#include "store/forwarding_file_system.h"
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

// The files taking back has just looked at, handed on to the change that puts them back so
// that each is read once: their bytes serve its reads until it writes them.
class FilesLookedAt final : public store::ForwardingFileSystem {
public:
    explicit FilesLookedAt(store::FileSystem& real) : ForwardingFileSystem(real) {}

    void add(const QString& path, const std::optional<QByteArray>& bytes) {
        files_.insert_or_assign(path, bytes);
    }

    store::Existence exists(const QString& path) override {
        const auto found = files_.find(path);
        if (found == files_.end()) return real_.exists(path);
        return found->second ? store::Existence::present : store::Existence::absent;
    }
    std::optional<QByteArray> read(const QString& path) override {
        const auto found = files_.find(path);
        return found == files_.end() ? real_.read(path) : found->second;
    }
    store::Written append(const QString& path, const QByteArray& bytes) override {
        files_.erase(path);
        return real_.append(path, bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        files_.erase(path);
        return real_.replace(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        files_.erase(path);
        return real_.create(path, bytes);
    }
    store::Written remove(const QString& path) override {
        files_.erase(path);
        return real_.remove(path);
    }
    store::Written returnKept(const QString& path, const QString& tag) override {
        files_.erase(path);
        return real_.returnKept(path, tag);
    }
    store::Written makeDirectory(const QString& directory) override {
        files_.clear();
        return real_.makeDirectory(directory);
    }
    store::Written link(const QString& from, const QString& to) override {
        files_.clear();
        return real_.link(from, to);
    }
    store::Written renameDirectory(const QString& from, const QString& to) override {
        files_.clear();
        return real_.renameDirectory(from, to);
    }
    store::Written removeDirectory(const QString& directory) override {
        files_.clear();
        return real_.removeDirectory(directory);
    }

private:
    std::map<QString, std::optional<QByteArray>> files_;
};

BookChange restoring(const std::vector<WrittenFile>& files) {
    BookChange change;
    for (const WrittenFile& file : files) {
        if (file.before)
            change.files.push_back(
                {file.path, [bytes = *file.before](const auto&) { return std::optional(bytes); }});
        else
            change.files.push_back({file.path, {}, true});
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
    FilesLookedAt lookedAt(*dir.fs);
    for (const WrittenFile& file : step.files) {
        const store::FileState now = store::readState(*dir.fs, file.path);
        if (!now.known()) return {false, store::unreadableMessage(file.path)};
        if (!holdsWhatWasWritten(dir, file, now.content()))
            return {false, changedSinceMessage(file.path)};
        lookedAt.add(file.path, now.content());
    }
    const Book putBack{{&lookedAt, dir.prefix, dir.heard, dir.snapshotDay}, {}};
    if (const store::Status restored = applyChange(putBack, restoring(step.files)).status;
        !restored)
        return {false, restored.message};
    const QString message = step.name + QStringLiteral("を取り消しました");
    steps_.pop_back();
    if (listener_) listener_();
    return {true, message};
}

}  // namespace ledger
