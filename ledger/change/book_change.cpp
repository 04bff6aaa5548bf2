#include "ledger/change/book_change.h"

#include <QRandomGenerator>
#include <algorithm>
#include <map>
#include <utility>

#include "ledger/carry_forward.h"
#include "ledger/change/backups.h"
#include "ledger/month_range.h"
#include "store/balance_file.h"
#include "store/book_files.h"
#include "store/file_state.h"
#include "store/forwarding_file_system.h"
#include "store/journal_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/clock.h"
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

// Puts the bytes back, writing only where the file differs from them.
store::Status restore(store::FileSystem& fs, const Before& before) {
    const store::FileState now = store::readState(fs, before.path);
    const bool known = now.known();
    if (known && now.content() == before.bytes) return store::Status::success();
    const store::Written restored = before.bytes
                                        ? fs.replace(before.path, *before.bytes)
                                        : (known ? fs.remove(before.path) : store::Written(false));
    return store::writeStatus(before.path, restored);
}

// Puts a file back from its kept version where it has one and has changed, which needs no
// new space; else from the bytes.
store::Status putBackFile(store::FileSystem& fs, const Before& before, const QString& tag) {
    const store::Existence kept =
        tag.isEmpty() ? store::Existence::absent : fs.kept(before.path, tag);
    if (kept == store::Existence::unknown) return unreadable(before.path);
    if (kept == store::Existence::absent) return restore(fs, before);
    if (before.bytes && store::readState(fs, before.path).content() == before.bytes) {
        fs.dropKept(before.path, tag);
        return store::Status::success();
    }
    return store::writeStatus(before.path, fs.returnKept(before.path, tag));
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
    if (failures.isEmpty()) addFailure(failures, store::writeStatus(path, dir.fs->remove(path)));
    return failures.isEmpty() ? store::Status::success() : store::Status::failure(failures);
}

// A tag that tells this command's kept versions from any a crash left.
QString newTag() {
    return QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
}

// The file layer for the steps after the journal: before its first write, each file that
// exists gets a kept version, so that a failure puts back exactly what was there (carry-over
// lines and balance files included) by renames that need no new space. A file that cannot be
// kept is not written. It knows each file's bytes before and after, for what the change wrote.
class KeepingFileSystem final : public store::ForwardingFileSystem {
public:
    KeepingFileSystem(store::FileSystem& real, QString tag)
        : ForwardingFileSystem(real), tag_(std::move(tag)) {}

    const std::vector<Before>& kept() const { return kept_; }
    const QString& tag() const { return tag_; }
    // Bytes already read before the journal was written, so that they are not read again.
    void knowAlready(const std::vector<Before>& before) {
        for (const Before& b : before) known_.insert_or_assign(b.path, b.bytes);
    }
    // Each file whose bytes the writes changed, in the order first written.
    std::vector<WrittenFile> written() const {
        std::vector<WrittenFile> files;
        for (size_t i = 0; i < kept_.size(); ++i)
            if (kept_[i].bytes != after_[i])
                files.push_back({kept_[i].path, kept_[i].bytes, after_[i]});
        return files;
    }

    // A file the change has read or written already is answered from what it knows: the
    // month a carry-forward starts from, just written, is not looked at and read again
    // (a transfer: 148 → 144 sweep points, two reads fewer). A rewrite reads a file just
    // before it replaces it; that read tells whether it exists. A look at any other file
    // reads it, since a carry-forward reads each month right after finding its name (a
    // transfer twelve months back: 24 stats fewer).
    store::Existence exists(const QString& path) override {
        if (const store::FileState known = knownState(path); known.known()) return known.existence;
        const store::FileState state = store::readState(real_, path);
        if (state.known()) known_.insert_or_assign(path, state.content());
        return state.existence;
    }
    std::optional<QByteArray> read(const QString& path) override {
        if (const store::FileState known = knownState(path); known.known()) return known.content();
        auto bytes = real_.read(path);
        if (bytes) known_.insert_or_assign(path, bytes);
        return bytes;
    }
    store::Written append(const QString& path, const QByteArray& bytes) override {
        const auto kept = keep(path);
        if (!kept.written) return kept.written;
        return wrote(*kept.index, real_.append(path, bytes),
                     after_[*kept.index].value_or(QByteArray()) + bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        const auto kept = keep(path);
        if (!kept.written) return kept.written;
        return wrote(*kept.index, real_.replace(path, bytes), bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        const auto kept = keep(path);
        if (!kept.written) return kept.written;
        return wrote(*kept.index, real_.create(path, bytes), bytes);
    }
    store::Written remove(const QString& path) override {
        const auto kept = keep(path);
        if (!kept.written) return kept.written;
        return wrote(*kept.index, real_.remove(path), std::nullopt);
    }

private:
    // What the change knows a file to hold; unknown when it has neither read nor written it.
    store::FileState knownState(const QString& path) const {
        const auto stateOf = [](const std::optional<QByteArray>& bytes) {
            return bytes ? store::FileState::present(*bytes) : store::FileState::absent();
        };
        if (const auto found = indexOf_.find(path); found != indexOf_.end())
            return stateOf(after_[found->second]);
        if (const auto found = known_.find(path); found != known_.end())
            return stateOf(found->second);
        return {};
    }

    struct Kept {
        store::Written written;
        std::optional<size_t> index;  // into kept_
    };

    Kept keep(const QString& path) {
        if (const auto found = indexOf_.find(path); found != indexOf_.end())
            return {true, found->second};
        Before before{path, {}};
        if (const auto found = known_.find(path); found != known_.end())
            before.bytes = found->second;
        else if (const store::FileState state = store::readState(real_, path); state.known())
            before.bytes = state.content();
        else
            return {false, {}};
        if (before.bytes)
            if (const store::Written kept = real_.keep(path, tag_); !kept) return {kept, {}};
        known_.erase(path);
        indexOf_.emplace(path, kept_.size());
        after_.push_back(before.bytes);
        kept_.push_back(std::move(before));
        return {true, kept_.size() - 1};
    }
    // A failed write ends the change, which puts every file back.
    store::Written wrote(size_t index, store::Written done, std::optional<QByteArray> now) {
        if (done) after_[index] = std::move(now);
        return done;
    }

    QString tag_;
    std::vector<Before> kept_;
    std::vector<std::optional<QByteArray>> after_;  // of each file kept, as the writes left it
    std::map<QString, size_t> indexOf_;             // into kept_
    std::map<QString, std::optional<QByteArray>> known_;  // of files not kept yet
};

// After a failure in a running command: every file written goes back to its kept version
// (a file made by the command goes), latest first; the journal goes once that is done, else
// it stays for the next start.
store::Status undo(const store::DataDir& dir, const KeepingFileSystem& keeping,
                   const store::Status& failure) {
    QString failures;
    const auto& kept = keeping.kept();
    for (auto before = kept.rbegin(); before != kept.rend(); ++before)
        addFailure(failures, putBackFile(*dir.fs, *before, keeping.tag()));
    const store::Status removed = removeJournal(dir, failures);
    if (removed || removed.message == failure.message) return failure;
    return store::Status::failure(failure.message + u'\n' + removed.message);
}

// Each file a carry-forward from the month may have written: the later months up to the
// current one and the balance file.
std::vector<QString> carriedFiles(const Book& book, const store::Journal::Carry& carry) {
    std::vector<QString> paths;
    const int last = text::calendarMonth(book.current);
    if (!checkMonth(carry.from) || text::calendarMonth(carry.from) > last) return paths;
    for (text::MonthKey month = text::monthUp(carry.from); text::calendarMonth(month) <= last;
         month = text::monthUp(month))
        paths.push_back(store::monthFilePath(book.dir, carry.account, month));
    paths.push_back(store::balanceFilePath(book.dir, carry.account));
    return paths;
}

// After a crash: the files the journal names go back to their kept versions, or to the bytes
// it holds; the files its carry-forwards wrote go back to their kept versions; then the
// chains are carried forward from them again, which derives what no kept version covers.
store::Status rollBack(const store::DataDir& dir, const store::Journal& journal) {
    QString failures;
    for (auto file = journal.files.rbegin(); file != journal.files.rend(); ++file)
        addFailure(failures,
                   putBackFile(*dir.fs, {dir.path(file->name), file->before}, journal.tag));
    const Book book{dir, journal.current};
    if (!journal.tag.isEmpty())
        for (const store::Journal::Carry& carry : journal.carries)
            for (const QString& path : carriedFiles(book, carry))
                if (dir.fs->kept(path, journal.tag) == store::Existence::present)
                    addFailure(failures,
                               store::writeStatus(path, dir.fs->returnKept(path, journal.tag)));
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
            const store::FileState state = store::readState(fs, edit.path);
            if (!state.known()) {
                planned.status = unreadable(edit.path);
                return planned;
            }
            read.back().bytes = state.content();
            edited.push_back(read.back().bytes);
            changed.push_back(false);
        }
        if (edit.check)
            if (store::Status checked = edit.check(edited[at->second]); !checked) {
                planned.status = std::move(checked);
                return planned;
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

store::Written write(store::FileSystem& fs, const Before& before,
                     const std::optional<QByteArray>& after) {
    if (!after) return before.bytes ? fs.remove(before.path) : store::Written(true);
    return before.bytes ? fs.replace(before.path, *after) : fs.create(before.path, *after);
}

// What the listener hears of a change: its files, and what its carry-forwards rewrite.
int filesWritten(const Book& book, const Planned& planned, const BookChange& change) {
    int files = int(planned.before.size());
    for (const BookChange::Carry& carry : change.carries)
        files += std::max(0, filesRewritten(book, carry.from) - 1);
    return files;
}

// Before the first change of a day to a file of the book (every change with a journal has
// one), when the book takes snapshots: the day's snapshot unless it exists already. A
// snapshot that cannot be made is the failure of the write that would have come next.
store::Status takeDaysSnapshot(const store::DataDir& dir, const QString& firstWrite,
                               bool journaled) {
    if (!dir.snapshotDay) return store::Status::success();
    const QDate today = text::clock().today();
    if (today == *dir.snapshotDay) return store::Status::success();
    if (!journaled && !store::isBookFileName(firstWrite.mid(dir.prefix.size())))
        return store::Status::success();
    if (const store::Written taken = daysSnapshot({dir.fs, dir.prefix, dir.heard}, today); !taken)
        return store::writeStatus(firstWrite, taken);
    *dir.snapshotDay = today;
    return store::Status::success();
}

store::Status writeAndCarry(const Book& book, const Planned& planned, const BookChange& change) {
    for (size_t i = 0; i < planned.before.size(); ++i)
        if (const store::Written written = write(*book.dir.fs, planned.before[i], planned.after[i]);
            !written)
            return store::writeStatus(planned.before[i].path, written);
    for (const BookChange::Carry& carry : change.carries)
        if (const store::Status carried = carryForward(book, carry.account, carry.from); !carried)
            return carried;
    return store::Status::success();
}

}  // namespace

void addWritten(std::vector<WrittenFile>& written, const std::vector<WrittenFile>& later) {
    for (const WrittenFile& file : later) {
        const auto earlier =
            std::find_if(written.begin(), written.end(),
                         [&](const WrittenFile& w) { return w.path == file.path; });
        if (earlier == written.end())
            written.push_back(file);
        else if (earlier->before == file.after)
            written.erase(earlier);
        else
            earlier->after = file.after;
    }
}

AppliedChange applyChange(const Book& book, const BookChange& change) {
    const Planned planned = plan(*book.dir.fs, change);
    if (!planned.status) return {planned.status, {}};

    store::Journal journal{book.current, {}, {}, newTag()};
    for (const BookChange::Carry& carry : change.carries)
        journal.carries.push_back({carry.account, carry.from});
    for (const Before& before : planned.before) {
        if (!before.path.startsWith(book.dir.prefix))
            return {store::Status::failure(store::writeFailedMessage(before.path)), {}};
        journal.files.push_back({before.path.mid(book.dir.prefix.size()), before.bytes});
    }
    if (journal.files.empty() && journal.carries.empty()) return {};
    book.dir.announceFiles(filesWritten(book, planned, change));
    const QString journalPath = store::journalPath(book.dir);
    // One file replaced whole is all or nothing by itself.
    const bool journaled = journal.files.size() != 1 || !journal.carries.empty();
    if (const store::Status taken = takeDaysSnapshot(
            book.dir, journaled ? journalPath : planned.before.front().path, journaled);
        !taken)
        return {taken, {}};
    if (!journaled) {
        const Before& before = planned.before.front();
        const std::optional<QByteArray>& after = planned.after.front();
        if (const store::Written written = write(*book.dir.fs, before, after); !written)
            return {store::writeStatus(before.path, written), {}};
        if (before.bytes == after) return {};
        return {store::Status::success(), {{before.path, before.bytes, after}}};
    }
    if (const store::Written made = book.dir.fs->create(journalPath, store::journalBytes(journal));
        !made)
        return {store::writeStatus(journalPath, made), {}};

    // The journal puts back whatever a crash interrupts, so the directory is synced once for
    // all the files, before the journal goes.
    KeepingFileSystem keeping(*book.dir.fs, journal.tag);
    keeping.knowAlready(planned.before);
    book.dir.fs->deferDirectorySyncs();
    store::Status applied =
        writeAndCarry({{&keeping, book.dir.prefix}, book.current}, planned, change);
    const store::Written synced = book.dir.fs->syncDirectories();
    if (applied && !synced)
        applied = store::writeStatus(
            planned.before.empty() ? journalPath : planned.before.front().path, synced);
    if (applied) applied = removeJournal(book.dir, {});
    if (!applied) return {undo(book.dir, keeping, applied), {}};
    // Kept versions a failure here leaves are removed at the next start.
    for (const Before& before : keeping.kept())
        if (before.bytes) book.dir.fs->dropKept(before.path, journal.tag);
    return {applied, keeping.written()};
}

AppliedChange saveTextFile(const store::DataDir& dir, const QString& path, const QString& content,
                           Replacing replacing) {
    const auto bytes = text::encodeCp932(content);
    if (!bytes)
        return {store::Status::failure(text::unencodableMessage(text::firstUnencodable(content))),
                {}};
    BookChange change;
    change.files.push_back({path, [&bytes, replacing](const std::optional<QByteArray>& old) {
                                if (old &&
                                    (replacing == Replacing::never ||
                                     (replacing == Replacing::whenDifferent && old == bytes)))
                                    return std::optional<QByteArray>();
                                return bytes;
                            }});
    return applyChange({dir, {}}, change);
}

namespace {

// A name recovery may write: a plain file name of the data directory, never one that leads
// out of it.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && store::isUsablePath(name);
}

// The tag becomes part of file names: letters and digits only.
bool isPlainTag(const QString& tag) {
    for (const QChar c : tag)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80)) return false;
    return tag.size() <= 16;
}

// What in a journal recovery refuses to follow; empty when every name is plain.
QString foreignName(const store::Journal& journal) {
    for (const store::Journal::File& file : journal.files)
        if (!isPlainName(file.name)) return file.name;
    for (const store::Journal::Carry& carry : journal.carries)
        if (!isPlainName(carry.account) || carry.account.size() != 2 ||
            !carry.account[0].isDigit() || !carry.account[1].isDigit())
            return carry.account;
    return isPlainTag(journal.tag) ? QString() : journal.tag;
}

}  // namespace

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
    if (const QString foreign = foreignName(*journal); !foreign.isEmpty())
        return store::Status::failure(
            QStringLiteral("mozura.jnlがデータフォルダの外のファイル（%1）を指しているため、"
                           "戻しませんでした。mozura.jnlを確かめてください")
                .arg(foreign));
    return rollBack(dir, *journal);
}

QString interruptedChangeNote(const store::DataDir& dir) {
    if (dir.fs->exists(store::journalPath(dir)) == store::Existence::absent) return {};
    return QStringLiteral(
        "途中で止まった変更が残っています（mozura.jnl）。次にＭＯＺＵＲＡか書き込むコマンドを"
        "起動すると、その変更は元に戻されます");
}

void removeLeftovers(const store::DataDir& dir) {
    if (!store::isUsablePath(dir.prefix)) return;
    // Kept versions are what a pending journal rolls back from.
    if (dir.fs->exists(store::journalPath(dir)) != store::Existence::absent) return;
    dir.fs->removeTemporaries(dir.directory());
    removeUnfinishedSnapshots(dir);
}

store::Status recoverBook(const store::DataDir& dir) {
    const store::Status rolledBack = rollBackInterrupted(dir);
    removeLeftovers(dir);
    return rolledBack;
}

}  // namespace ledger
