#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include "ledger/book.h"
#include "store/data_dir.h"
#include "store/file_system.h"
#include "text/cp932.h"

namespace support {

// Files in memory, held as bytes. A test can make a file unreadable or impossible to
// examine, or make every write to it fail without changing anything.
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
    bool append(const QString& path, const QByteArray& bytes) override {
        if (failingWrites.contains(path)) return false;
        files[path] += bytes;
        return true;
    }
    bool replace(const QString& path, const QByteArray& bytes) override {
        if (failingWrites.contains(path)) return false;
        files[path] = bytes;
        return true;
    }
    bool create(const QString& path, const QByteArray& bytes) override {
        if (failingWrites.contains(path) || files.contains(path)) return false;
        files[path] = bytes;
        return true;
    }
    bool remove(const QString& path) override { return files.remove(path) > 0; }
    // Names in memory last as soon as they change; the calls are counted.
    void deferDirectorySyncs() override { ++deferrals; }
    bool syncDirectories() override {
        ++directorySyncs;
        return true;
    }
    bool removeTemporaries(const QString& directory) override {
        for (auto it = files.begin(); it != files.end();) {
            const bool leftover = it.key().startsWith(directory) &&
                                  store::isTemporaryName(it.key().mid(directory.size()));
            it = leftover ? files.erase(it) : std::next(it);
        }
        return true;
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
    bool makeDirectory(const QString& directory) override {
        if (failingWrites.contains(directory) || directories.contains(directory)) return false;
        directories.insert(directory);
        return true;
    }
    bool link(const QString& from, const QString& to) override {
        if (failingWrites.contains(to) || !files.contains(from) || files.contains(to)) return false;
        files[to] = files.value(from);
        return true;
    }
    bool renameDirectory(const QString& from, const QString& to) override {
        if (failingWrites.contains(to) || !directories.contains(from) || directories.contains(to))
            return false;
        const QHash<QString, QByteArray> all = files;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (!it.key().startsWith(from)) continue;
            files.remove(it.key());
            files[to + it.key().mid(from.size())] = it.value();
        }
        directories.remove(from);
        directories.insert(to);
        return true;
    }
    bool removeDirectory(const QString& directory) override {
        if (!directories.remove(directory)) return false;
        files.removeIf([&](const auto& file) { return file.key().startsWith(directory); });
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
    QSet<QString> directories;  // each ending with '/'
    int deferrals = 0;
    int directorySyncs = 0;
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
