#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <algorithm>
#include <optional>

#include "ledger/book.h"
#include "store/data_dir.h"
#include "store/file_system.h"
#include "text/cp932.h"

namespace support {

// Files in memory, held as bytes. A test can make a file unreadable or impossible to
// examine, or make every write to it fail without changing anything, or give the disk a
// number of free bytes: a write needing more fails as a full disk would, touching nothing.
// A file's new bytes take space before its old ones are freed; a second name (a link, a
// kept version) takes none, and the bytes two names share are freed with the last of them.
class MemoryFileSystem final : public store::FileSystem {
public:
    store::Existence exists(const QString& path) override {
        if (unexaminable.contains(path)) return store::Existence::unknown;
        return files.contains(path) ? store::Existence::present : store::Existence::absent;
    }
    std::optional<QByteArray> read(const QString& path) override {
        if (!files.contains(path) || unreadable.contains(path) || unexaminable.contains(path))
            return std::nullopt;
        return files.value(path);
    }
    store::Written append(const QString& path, const QByteArray& bytes) override {
        return write(path, files.value(path) + bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        return write(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        if (files.contains(path)) return false;
        return write(path, bytes);
    }
    store::Written remove(const QString& path) override {
        if (!files.contains(path)) return false;
        release(path);
        files.remove(path);
        return true;
    }
    // Names in memory last as soon as they change; the calls are counted.
    void deferDirectorySyncs() override { ++deferrals; }
    store::Written syncDirectories() override {
        ++directorySyncs;
        return true;
    }
    bool removeTemporaries(const QString& directory) override {
        for (auto it = files.begin(); it != files.end();) {
            const QString name = it.key().mid(directory.size());
            const bool leftover = it.key().startsWith(directory) && !name.contains(u'/') &&
                                  (store::isTemporaryName(name) || store::isKeptName(name));
            if (leftover) release(it.key());
            it = leftover ? files.erase(it) : std::next(it);
        }
        return true;
    }
    store::Written keep(const QString& path, const QString& tag) override {
        return link(path, keptPath(path, tag));
    }
    store::Existence kept(const QString& path, const QString& tag) override {
        return exists(keptPath(path, tag));
    }
    store::Written returnKept(const QString& path, const QString& tag) override {
        const QString kept = keptPath(path, tag);
        if (failingWrites.contains(path) || !files.contains(kept)) return false;
        if (files.contains(path)) release(path);
        files[path] = files.take(kept);
        if (shared.remove(kept)) shared.insert(path);
        return true;
    }
    store::Written dropKept(const QString& path, const QString& tag) override {
        const QString kept = keptPath(path, tag);
        return !files.contains(kept) || remove(kept);
    }

    std::optional<std::vector<Entry>> list(const QString& directory) override {
        if (!directory.isEmpty() && !directories.contains(directory)) return std::nullopt;
        std::vector<Entry> entries;
        const auto addInside = [&](const QString& path, bool isDirectory) {
            QString rest = path.mid(directory.size());
            if (isDirectory) rest.chop(1);
            if (path.startsWith(directory) && !rest.isEmpty() && !rest.contains(u'/'))
                entries.push_back({rest, isDirectory});
        };
        for (auto it = files.cbegin(); it != files.cend(); ++it) addInside(it.key(), false);
        for (const QString& inner : directories) addInside(inner, true);
        return entries;
    }
    store::Written makeDirectory(const QString& directory) override {
        if (readOnly) return store::WriteError::readOnly;
        if (failingWrites.contains(directory) || directories.contains(directory)) return false;
        directories.insert(directory);
        return true;
    }
    store::Written link(const QString& from, const QString& to) override {
        if (failingWrites.contains(to) || !files.contains(from) || files.contains(to)) return false;
        files[to] = files.value(from);
        shared.insert(from);
        shared.insert(to);
        return true;
    }
    store::Written renameDirectory(const QString& from, const QString& to) override {
        if (failingWrites.contains(to) || !directories.contains(from) || directories.contains(to))
            return false;
        const QHash<QString, QByteArray> all = files;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (!it.key().startsWith(from)) continue;
            files.remove(it.key());
            files[to + it.key().mid(from.size())] = it.value();
            if (shared.remove(it.key())) shared.insert(to + it.key().mid(from.size()));
        }
        QSet<QString> moved;
        for (const QString& inner : directories)
            moved.insert(inner.startsWith(from) ? to + inner.mid(from.size()) : inner);
        directories = moved;
        return true;
    }
    store::Written removeDirectory(const QString& directory) override {
        if (!directories.remove(directory)) return false;
        files.removeIf([&](const auto& file) {
            if (!file.key().startsWith(directory)) return false;
            release(file.key());
            return true;
        });
        directories.removeIf([&](const QString& inner) { return inner.startsWith(directory); });
        return true;
    }

    void put(const QString& path, const QString& content) {
        files[path] = *text::encodeCp932(content);
    }
    QString text(const QString& path) const { return text::decodeCp932(files.value(path)); }

    QHash<QString, QByteArray> files;
    QSet<QString> unreadable;
    QSet<QString> unexaminable;
    QSet<QString> failingWrites;
    QSet<QString> directories;           // each ending with '/'
    bool readOnly = false;               // every write refused, as on a read-only medium
    std::optional<qsizetype> freeBytes;  // unlimited when not set
    std::optional<qsizetype> leastFree;  // the fewest free bytes there were
    QSet<QString> shared;                // names whose bytes another name holds too
    int deferrals = 0;
    int directorySyncs = 0;

private:
    static QString keptPath(const QString& path, const QString& tag) {
        const qsizetype slash = path.lastIndexOf(u'/') + 1;
        return path.left(slash) + store::keptName(path.mid(slash), tag);
    }
    // The new bytes are written beside the old ones, which are then freed.
    store::Written write(const QString& path, const QByteArray& bytes) {
        if (readOnly) return store::WriteError::readOnly;
        if (failingWrites.contains(path)) return false;
        if (freeBytes && bytes.size() > *freeBytes) return store::WriteError::noSpace;
        if (freeBytes) *freeBytes -= bytes.size();
        if (freeBytes) leastFree = std::min(leastFree.value_or(*freeBytes), *freeBytes);
        if (files.contains(path)) release(path);
        files[path] = bytes;
        return true;
    }
    void release(const QString& path) {
        if (shared.remove(path)) return;
        if (freeBytes) *freeBytes += files.value(path).size();
    }
};

// A data directory "d/" in memory.
struct MemoryDataDir {
    MemoryFileSystem fs;
    store::DataDir dir{&fs, QStringLiteral("d/")};

    QByteArray& file(const char* name) { return fs.files[dir.path(QString::fromUtf8(name))]; }
    bool has(const char* name) { return fs.files.contains(dir.path(QString::fromUtf8(name))); }
};

// A book in memory, without a prefix, whose current month is March 1996.
struct MemoryBook {
    MemoryFileSystem files;
    ledger::Book book{{&files, {}}, {QStringLiteral("96"), QStringLiteral("03")}};
};

// n lines of text, each ended by CR LF.
inline QByteArray numberedLines(int n, const QByteArray& stem) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) bytes += stem + QByteArray::number(i) + "\r\n";
    return bytes;
}

}  // namespace support
