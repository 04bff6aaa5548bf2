#include "ledger/change/book_change.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "ledger/carry_forward.h"
#include "store/forwarding_file_system.h"
#include "store/journal_file.h"
#include "store/text_file.h"
#include "text/cp932.h"

namespace ledger {

namespace {

// A file's bytes before the command; nothing when it did not exist.
struct Before {
    QString path;
    std::optional<QByteArray> bytes;
};

store::Status unreadable(const QString& path) {
    return store::Status::failure(store::unreadableMessage(path));
}

// The bytes of a file now; fails when it exists but cannot be read, or cannot be examined.
store::Status readNow(store::FileSystem& fs, const QString& path,
                      std::optional<QByteArray>& bytes) {
    switch (fs.exists(path)) {
        case store::Existence::absent:
            bytes.reset();
            return store::Status::success();
        case store::Existence::present:
            bytes = fs.read(path);
            if (bytes) return store::Status::success();
            break;
        case store::Existence::unknown:
            break;
    }
    return unreadable(path);
}

// Puts the bytes back, writing only where the file differs from them.
store::Status restore(store::FileSystem& fs, const Before& before) {
    std::optional<QByteArray> now;
    const bool known = bool(readNow(fs, before.path, now));
    if (known && now == before.bytes) return store::Status::success();
    const bool restored =
        before.bytes ? fs.replace(before.path, *before.bytes) : known && fs.remove(before.path);
    return restored ? store::Status::success()
                    : store::Status::failure(store::writeFailedMessage(before.path));
}

void addFailure(QString& failures, const store::Status& status) {
    if (status) return;
    if (!failures.isEmpty()) failures += u'\n';
    failures += status.message;
}

// Removes the journal once every step before it is done; otherwise it stays for the next
// start.
store::Status removeJournal(const store::DataDir& dir, QString failures) {
    const QString path = store::journalPath(dir);
    if (failures.isEmpty() && !dir.fs->remove(path))
        addFailure(failures, store::Status::failure(store::writeFailedMessage(path)));
    return failures.isEmpty() ? store::Status::success() : store::Status::failure(failures);
}

// The file layer for the steps after the journal: the bytes each file had before its first
// write are kept, so that a failure puts back exactly what was there, carry-over lines and
// balance files included. A file whose bytes cannot be kept is not written.
class KeepingFileSystem final : public store::ForwardingFileSystem {
public:
    explicit KeepingFileSystem(store::FileSystem& real) : ForwardingFileSystem(real) {}

    const std::vector<Before>& kept() const { return kept_; }
    // Bytes already read before the journal was written.
    void keepAlready(const std::vector<Before>& before) {
        for (const Before& b : before)
            if (keptPaths_.insert(b.path).second) kept_.push_back(b);
    }

    // A rewrite reads a file just before it replaces it; those bytes are the ones to keep.
    std::optional<QByteArray> read(const QString& path) override {
        auto bytes = real_.read(path);
        if (bytes && !keptPaths_.contains(path)) lastRead_ = Before{path, bytes};
        return bytes;
    }
    bool append(const QString& path, const QByteArray& bytes) override {
        return keep(path) && real_.append(path, bytes);
    }
    bool replace(const QString& path, const QByteArray& bytes) override {
        return keep(path) && real_.replace(path, bytes);
    }
    bool create(const QString& path, const QByteArray& bytes) override {
        return keep(path) && real_.create(path, bytes);
    }
    bool remove(const QString& path) override { return keep(path) && real_.remove(path); }

private:
    bool keep(const QString& path) {
        if (keptPaths_.contains(path)) return true;
        Before before{path, {}};
        if (lastRead_ && lastRead_->path == path)
            before = std::move(*lastRead_);
        else if (!readNow(real_, path, before.bytes))
            return false;
        lastRead_.reset();
        keptPaths_.insert(path);
        kept_.push_back(std::move(before));
        return true;
    }

    std::vector<Before> kept_;
    std::set<QString> keptPaths_;
    std::optional<Before> lastRead_;  // of a file not kept yet; no write came after it
};

// After a failure in a running command: every file written goes back to its bytes before,
// latest first; the journal goes once that is done, else it stays for the next start.
store::Status undo(const store::DataDir& dir, const std::vector<Before>& kept,
                   const store::Status& failure) {
    QString failures;
    for (auto before = kept.rbegin(); before != kept.rend(); ++before)
        addFailure(failures, restore(*dir.fs, *before));
    const store::Status removed = removeJournal(dir, failures);
    if (removed || removed.message == failure.message) return failure;
    return store::Status::failure(failure.message + u'\n' + removed.message);
}

// After a crash: the files the journal names go back to their bytes before, and the chains
// are carried forward from them again, which derives every carry-over line and balance file
// the command may have written.
store::Status rollBack(const store::DataDir& dir, const store::Journal& journal) {
    QString failures;
    for (auto file = journal.files.rbegin(); file != journal.files.rend(); ++file)
        addFailure(failures, restore(*dir.fs, {dir.path(file->name), file->before}));
    const Book book{dir, journal.current};
    for (const store::Journal::Carry& carry : journal.carries)
        if (failures.isEmpty()) addFailure(failures, carryForward(book, carry.account, carry.from));
    return removeJournal(dir, failures);
}

struct Planned {
    std::vector<Before> before;                    // of each file written, in order
    std::vector<std::optional<QByteArray>> after;  // its new bytes; nothing: it goes
    store::Status status;
};

// Runs every edit on the bytes read now; nothing is written yet.
Planned plan(store::FileSystem& fs, const BookChange& change) {
    Planned planned;
    std::vector<Before> read;
    std::vector<std::optional<QByteArray>> edited;
    std::vector<bool> changed;
    std::map<QString, size_t> indexOf;
    for (const BookChange::FileEdit& edit : change.files) {
        auto [at, added] = indexOf.try_emplace(edit.path, read.size());
        if (added) {
            read.push_back({edit.path, {}});
            planned.status = readNow(fs, edit.path, read.back().bytes);
            if (!planned.status) return planned;
            edited.push_back(read.back().bytes);
            changed.push_back(false);
        }
        if (edit.removes) {
            changed[at->second] = changed[at->second] || edited[at->second].has_value();
            edited[at->second].reset();
        } else if (auto next = edit.edit(edited[at->second])) {
            edited[at->second] = std::move(next);
            changed[at->second] = true;
        }
    }
    for (size_t i = 0; i < read.size(); ++i) {
        if (!changed[i]) continue;
        planned.before.push_back(read[i]);
        planned.after.push_back(edited[i]);
    }
    return planned;
}

bool write(store::FileSystem& fs, const Before& before, const std::optional<QByteArray>& after) {
    if (!after) return !before.bytes || fs.remove(before.path);
    return before.bytes ? fs.replace(before.path, *after) : fs.create(before.path, *after);
}

// What a watch hears of a change: its files, and what its carry-forwards rewrite.
int filesWritten(const Book& book, const Planned& planned, const BookChange& change) {
    int files = int(planned.before.size());
    for (const BookChange::Carry& carry : change.carries)
        files += std::max(0, filesRewritten(book, carry.from) - 1);
    return files;
}

thread_local const ChangeWatch* latestWatch = nullptr;

store::Status writeAndCarry(const Book& book, const Planned& planned, const BookChange& change) {
    for (size_t i = 0; i < planned.before.size(); ++i)
        if (!write(*book.dir.fs, planned.before[i], planned.after[i]))
            return store::Status::failure(store::writeFailedMessage(planned.before[i].path));
    for (const BookChange::Carry& carry : change.carries)
        if (const store::Status carried = carryForward(book, carry.account, carry.from); !carried)
            return carried;
    return store::Status::success();
}

}  // namespace

store::Status applyChange(const Book& book, const BookChange& change) {
    const Planned planned = plan(*book.dir.fs, change);
    if (!planned.status) return planned.status;

    store::Journal journal{book.current, {}, {}};
    for (const BookChange::Carry& carry : change.carries)
        journal.carries.push_back({carry.account, carry.from});
    for (const Before& before : planned.before) {
        if (!before.path.startsWith(book.dir.prefix))
            return store::Status::failure(store::writeFailedMessage(before.path));
        journal.files.push_back({before.path.mid(book.dir.prefix.size()), before.bytes});
    }
    if (journal.files.empty() && journal.carries.empty()) return store::Status::success();
    announceFiles(filesWritten(book, planned, change));
    // One file replaced whole is all or nothing by itself.
    if (journal.files.size() == 1 && journal.carries.empty()) {
        if (write(*book.dir.fs, planned.before.front(), planned.after.front()))
            return store::Status::success();
        return store::Status::failure(store::writeFailedMessage(planned.before.front().path));
    }
    const QString journalPath = store::journalPath(book.dir);
    if (!book.dir.fs->create(journalPath, store::journalBytes(journal)))
        return store::Status::failure(store::writeFailedMessage(journalPath));

    // The journal puts back whatever a crash interrupts, so the directory is synced once for
    // all the files, before the journal goes.
    KeepingFileSystem keeping(*book.dir.fs);
    keeping.keepAlready(planned.before);
    book.dir.fs->deferDirectorySyncs();
    store::Status applied =
        writeAndCarry({{&keeping, book.dir.prefix}, book.current}, planned, change);
    const bool synced = book.dir.fs->syncDirectories();
    if (applied && !synced) {
        const QString& first = planned.before.empty() ? journalPath : planned.before.front().path;
        applied = store::Status::failure(store::writeFailedMessage(first));
    }
    if (applied) applied = removeJournal(book.dir, {});
    return applied ? applied : undo(book.dir, keeping.kept(), applied);
}

ChangeWatch::ChangeWatch(std::function<void(int files)> heard)
    : heard_(std::move(heard)), outer_(std::exchange(latestWatch, this)) {}

ChangeWatch::~ChangeWatch() {
    latestWatch = outer_;
}

void announceFiles(int files) {
    if (latestWatch) latestWatch->hear(files);
}

store::Status saveTextFile(const store::DataDir& dir, const QString& path, const QString& content) {
    const auto bytes = text::encodeCp932(content);
    if (!bytes)
        return store::Status::failure(text::unencodableMessage(text::firstUnencodable(content)));
    BookChange change;
    change.files.push_back({path, [&bytes](const auto&) { return bytes; }});
    return applyChange({dir, {}}, change);
}

store::Status rollBackInterrupted(const store::DataDir& dir) {
    if (!store::isUsablePath(dir.prefix))
        return store::Status::failure(
            QStringLiteral("mozu.envのデータフォルダ名に使えない文字があります"));
    const QString path = store::journalPath(dir);
    switch (dir.fs->exists(path)) {
        case store::Existence::absent:
            return store::Status::success();
        case store::Existence::unknown:
            return unreadable(path);
        case store::Existence::present:
            break;
    }
    const auto bytes = dir.fs->read(path);
    if (!bytes) return unreadable(path);
    const auto journal = store::parseJournal(*bytes);
    if (!journal) return unreadable(path);
    return rollBack(dir, *journal);
}

void removeLeftovers(const store::DataDir& dir) {
    if (store::isUsablePath(dir.prefix)) dir.fs->removeTemporaries(dir.directory());
}

store::Status recoverBook(const store::DataDir& dir) {
    removeLeftovers(dir);
    return rollBackInterrupted(dir);
}

}  // namespace ledger
