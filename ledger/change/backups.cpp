#include "ledger/change/backups.h"

#include <QLocale>
#include <algorithm>
#include <unordered_map>

#include "ledger/change/book_change.h"
#include "ledger/reports/balances.h"
#include "store/account_file.h"
#include "store/book_files.h"
#include "store/entry_reader.h"
#include "store/generations_file.h"
#include "store/text_file.h"
#include "text/cp932.h"

namespace ledger {

namespace {

// Inside a snapshot: the names of the book that were no regular file and were left out.
const QString kSkippedNote = QStringLiteral("skipped.txt");

QString backupDirectory(const store::DataDir& dir) {
    return dir.path(QStringLiteral("backup/"));
}

QString dayName(const QDate& day) {
    return day.toString(QStringLiteral("yyyyMMdd"));
}

// Names in "backup/" that are neither snapshots nor the generations file: what a crash
// left of a snapshot being built.
bool isLeftover(const QString& name) {
    return name.startsWith(u'.');
}

// What "backup/" holds; nothing when it is not there or cannot be read.
using Listing = std::optional<std::vector<store::FileSystem::Entry>>;

// The snapshots of the listing, newest first, and the one just built if any.
std::vector<QString> snapshotNames(const Listing& entries, const QString& built = {}) {
    std::vector<QString> names;
    if (entries)
        for (const store::FileSystem::Entry& entry : *entries)
            if (entry.isDirectory && isSnapshotName(entry.name)) names.push_back(entry.name);
    if (!built.isEmpty()) names.push_back(built);
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

std::vector<QString> snapshotNames(const store::DataDir& dir) {
    return snapshotNames(dir.fs->list(backupDirectory(dir)));
}

// The oldest snapshots beyond the kept number go. Each is first renamed aside under a
// leftover's name, so that a crash while its files go leaves no half snapshot in the list;
// one that cannot be renamed stays, and the next pruning tries again.
void prune(const store::DataDir& dir, const std::vector<QString>& names) {
    const size_t kept = size_t(store::readGenerations(dir));
    for (size_t i = kept; i < names.size(); ++i) {
        const QString aside = backupDirectory(dir) + QStringLiteral(".gone-") + names[i] + u'/';
        if (dir.fs->renameDirectory(snapshotDirectory(dir, names[i]), aside))
            dir.fs->removeDirectory(aside);
    }
}

// The entries of month files, carry-over lines not counted, remembered by name with the
// bytes counted: the snapshots of a listing share most of their files with each other, so a
// file met again with the same bytes is not decoded again. What is remembered is bounded, so
// that a long book costs no more memory than a few years of it.
class EntryCounter {
public:
    int count(const QString& name, const QByteArray& bytes) {
        const auto found = counted_.find(name);
        if (found != counted_.end() && found->second.bytes == bytes) return found->second.entries;
        const int entries = entriesOf(bytes);
        if (found != counted_.end()) {
            held_ -= found->second.bytes.size();
            counted_.erase(found);
        }
        if (held_ + bytes.size() <= kMostHeld) {
            counted_.emplace(name, Counted{bytes, entries});
            held_ += bytes.size();
        }
        return entries;
    }

private:
    static constexpr qsizetype kMostHeld = qsizetype(32) << 20;

    static int entriesOf(const QByteArray& bytes) {
        int count = 0;
        store::readEntries(bytes, [&count](const store::EntryFields& entry, bool whole) {
            if (whole && !entry.isCarryOver()) ++count;
        });
        return count;
    }

    struct Counted {
        QByteArray bytes;
        int entries = 0;
    };
    std::unordered_map<QString, Counted> counted_;
    qsizetype held_ = 0;
};

int entryCount(const store::DataDir& dir, const QStringList& names, EntryCounter& counter,
               bool& readable) {
    int count = 0;
    for (const QString& name : names) {
        if (!store::isMonthFileName(name)) continue;
        const auto bytes = dir.fs->read(dir.path(name));
        if (!bytes) {
            readable = false;
            continue;
        }
        count += counter.count(name, *bytes);
    }
    return count;
}

Snapshot summary(const store::DataDir& dir, EntryCounter& counter) {
    Snapshot snapshot;
    const auto names = store::bookFileNames(dir);
    if (!names) {
        snapshot.readable = false;
        return snapshot;
    }
    snapshot.entries = entryCount(dir, *names, counter, snapshot.readable);
    snapshot.grandTotal = accountBalances(dir).total;
    return snapshot;
}

QString counts(const Snapshot& snapshot) {
    if (!snapshot.readable) return QStringLiteral("読めないファイルがあります");
    return QStringLiteral("記帳 %1件、残高の総合計 %2")
        .arg(snapshot.entries)
        .arg(yen(snapshot.grandTotal));
}

// The list files, and the balance file of cash and of each account the list names: what
// every book has, so that a snapshot without one of them (what a crash left of pruning it)
// is no whole book.
QString missingBookFile(const store::DataDir& snapshot, const QStringList& names) {
    const auto has = [&names](const QString& name) {
        return names.contains(name, Qt::CaseInsensitive);
    };
    for (const QString& list : {QStringLiteral("menuna.dat"), QStringLiteral("口座名.dat")})
        if (!has(list)) return list;
    const int accounts = int(store::readAccountNames(snapshot).value_or(QStringList()).size());
    for (int account = 0; account <= std::min(accounts, kHighestAccount); ++account)
        if (const QString balance = u'Z' + store::accountCode(account); !has(balance))
            return balance;
    return {};
}

// Every file of the book as the snapshot holds it, and the present files it does not hold
// removed, all or nothing through the journal.
store::Status putBack(const Book& book, const QString& snapshot) {
    const store::DataDir& dir = book.dir;
    const store::DataDir kept{dir.fs, snapshot};
    const auto keptNames = store::bookFileNames(kept);
    if (!keptNames) return store::Status::failure(store::unreadableMessage(snapshot));
    const auto presentNames = store::bookFileNames(dir);
    if (!presentNames) return store::Status::failure(store::unreadableMessage(dir.prefix));
    BookChange change;
    for (const QString& name : *keptNames) {
        auto bytes = dir.fs->read(kept.path(name));
        if (!bytes) return store::Status::failure(store::unreadableMessage(kept.path(name)));
        change.files.push_back(
            {dir.path(name), [bytes = std::move(bytes)](const auto&) { return bytes; }});
    }
    for (const QString& name : *presentNames)
        if (!keptNames->contains(name)) change.files.push_back({dir.path(name), {}, true});
    return applyChange(book, change).status;
}

}  // namespace

bool isSnapshotName(const QString& name) {
    const auto digits = [&name](qsizetype from, qsizetype count) {
        for (QChar c : QStringView(name).sliced(from, count))
            if (c < u'0' || c > u'9') return false;
        return true;
    };
    // yyyyMMdd, or yyyyMMdd-HHmmss
    const bool shaped = (name.size() == 8 && digits(0, 8)) ||
                        (name.size() == 15 && digits(0, 8) && name[8] == u'-' && digits(9, 6));
    if (!shaped) return false;
    const bool dayValid = QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")).isValid();
    return dayValid &&
           (name.size() == 8 || QTime::fromString(name.mid(9), QStringLiteral("HHmmss")).isValid());
}

QString snapshotDirectory(const store::DataDir& dir, const QString& name) {
    return backupDirectory(dir) + name + u'/';
}

namespace {

// Removes what a crash left of snapshots being built or pruned.
void removeUnfinished(const store::DataDir& dir, const std::vector<store::FileSystem::Entry>& in) {
    for (const store::FileSystem::Entry& entry : in)
        if (entry.isDirectory && isLeftover(entry.name))
            dir.fs->removeDirectory(backupDirectory(dir) + entry.name + u'/');
}

// The snapshot's directory, which the book's files are linked into; a failure names the file
// that failed. A name that is no regular file (a named pipe, a link leading nowhere) is left
// out and named in the snapshot's note.
store::Written build(const store::DataDir& dir, const QString& name, const Listing& entries) {
    const QString backups = backupDirectory(dir);
    if (!entries)
        if (const store::Written made = dir.fs->makeDirectory(backups); !made)
            return {made.error(), backups.chopped(1)};
    if (entries) removeUnfinished(dir, *entries);

    const auto names = store::bookFileNames(dir);
    if (!names) return {store::WriteError::failed, dir.directory()};
    dir.announceFiles(int(names->size()));
    const QString building = backups + u'.' + name + u'/';
    // The folder being built has a leftover's name: a failure names "backup".
    if (const store::Written made = dir.fs->makeDirectory(building); !made)
        return {made.error(), backups.chopped(1)};
    QStringList skipped;
    for (const QString& file : *names) {
        const store::Written linked = dir.fs->link(dir.path(file), building + file);
        if (linked) continue;
        if (dir.fs->exists(dir.path(file)) != store::Existence::present) {
            skipped.append(file);
            continue;
        }
        dir.fs->removeDirectory(building);
        return {linked.error(), dir.path(file)};
    }
    if (!skipped.isEmpty())
        if (const store::Written noted = dir.fs->create(
                building + kSkippedNote, *text::encodeCp932(store::joinLines(skipped)));
            !noted) {
            dir.fs->removeDirectory(building);
            return {noted.error(), building + kSkippedNote};
        }
    if (const store::Written renamed =
            dir.fs->renameDirectory(building, snapshotDirectory(dir, name));
        !renamed) {
        dir.fs->removeDirectory(building);
        return {renamed.error(), snapshotDirectory(dir, name).chopped(1)};
    }
    return true;
}

store::Status builtStatus(const store::Written& built) {
    return store::writeStatus(built.failedPath(), built);
}

}  // namespace

store::Status takeSnapshot(const store::DataDir& dir, const QString& name) {
    // One listing of "backup/" serves the leftovers and the pruning (a snapshot of 360 files:
    // three directory listings → two).
    const Listing entries = dir.fs->list(backupDirectory(dir));
    const store::Written built = build(dir, name, entries);
    if (built) prune(dir, snapshotNames(entries, name));
    return builtStatus(built);
}

store::Written daysSnapshot(const store::DataDir& dir, const QDate& today) {
    const QString day = dayName(today);
    const Listing entries = dir.fs->list(backupDirectory(dir));
    for (const QString& name : snapshotNames(entries))
        if (name.startsWith(day)) return true;
    const store::Written built = build(dir, day, entries);
    if (built) prune(dir, snapshotNames(entries, day));
    return built;
}

store::Status snapshotBeforeChange(const store::DataDir& dir, const QDate& today) {
    return builtStatus(daysSnapshot(dir, today));
}

store::Status saveGenerations(const store::DataDir& dir, int count) {
    const store::GenerationsText text = store::generationsText(count);
    if (!text.status) return text.status;
    const QString backups = backupDirectory(dir);
    if (!dir.fs->list(backups) && !dir.fs->makeDirectory(backups))
        return store::Status::failure(store::writeFailedMessage(backups));
    return saveTextFile(dir, store::generationsPath(dir), text.text).status;
}

void removeUnfinishedSnapshots(const store::DataDir& dir) {
    if (const auto entries = dir.fs->list(backupDirectory(dir))) removeUnfinished(dir, *entries);
}

std::vector<Snapshot> listSnapshots(const store::DataDir& dir) {
    std::vector<Snapshot> snapshots;
    EntryCounter counter;
    for (const QString& name : snapshotNames(dir)) {
        Snapshot snapshot = summary({dir.fs, snapshotDirectory(dir, name)}, counter);
        snapshot.name = name;
        snapshot.day = QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd"));
        snapshot.skipped = store::readLines(*dir.fs, snapshotDirectory(dir, name) + kSkippedNote)
                               .value_or(QStringList());
        snapshots.push_back(snapshot);
    }
    return snapshots;
}

Snapshot presentBook(const store::DataDir& dir) {
    EntryCounter counter;
    return summary(dir, counter);
}

QString yen(double amount) {
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(amount, 'f', 0) + u'円';
}

QString takenAt(const QString& name) {
    const QDate day = QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd"));
    QString when = day.toString(QStringLiteral("yyyy年M月d日"));
    if (name.size() > 8)
        when += QStringLiteral(" %1:%2:%3（戻す前）")
                    .arg(name.mid(9, 2), name.mid(11, 2), name.mid(13, 2));
    return when;
}

QString snapshotCaption(const Snapshot& snapshot) {
    QString caption = takenAt(snapshot.name) + QStringLiteral("　") + counts(snapshot);
    if (!snapshot.skipped.isEmpty())
        caption += QStringLiteral("（写せなかったファイル: %1）")
                       .arg(snapshot.skipped.join(QStringLiteral("、")));
    return caption;
}

QString restoreQuestion(const Snapshot& present, const Snapshot& chosen) {
    return QStringLiteral(
               "いまの帳簿（%1）を、%2のバックアップ（%3）に置き換えます。\n"
               "データフォルダの帳簿のファイルはすべて置き換わり、そのバックアップに"
               "ないファイルは消えます。いまの帳簿もバックアップに残します。\n"
               "よろしいですか？")
        .arg(counts(present), takenAt(chosen.name), counts(chosen));
}

store::Status restoreSnapshot(const Book& book, const QString& name, const QDateTime& now) {
    const store::DataDir& dir = book.dir;
    if (!isSnapshotName(name) || !dir.fs->list(snapshotDirectory(dir, name)))
        return store::Status::failure(QStringLiteral("%1のバックアップはありません").arg(name));
    const store::DataDir chosen{dir.fs, snapshotDirectory(dir, name)};
    const auto chosenNames = store::bookFileNames(chosen);
    if (!chosenNames) return store::Status::failure(store::unreadableMessage(chosen.prefix));
    // Refused before the snapshot of the present, which would otherwise push a whole one out.
    if (const QString missing = missingBookFile(chosen, *chosenNames); !missing.isEmpty())
        return store::Status::failure(
            QStringLiteral("このバックアップには%1がないため、戻せません").arg(missing));
    // Pruned only afterwards, so that the snapshot restored is still there to read.
    const QString present = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (const store::Written taken = build(dir, present, dir.fs->list(backupDirectory(dir)));
        !taken)
        return builtStatus(taken);
    const store::Status restored = putBack(book, snapshotDirectory(dir, name));
    prune(dir, snapshotNames(dir));
    return restored;
}

}  // namespace ledger
