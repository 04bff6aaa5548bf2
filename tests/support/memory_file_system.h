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
    bool removeTemporaries(const QString& directory) override {
        for (auto it = files.begin(); it != files.end();) {
            const bool leftover = it.key().startsWith(directory) &&
                                  store::isTemporaryName(it.key().mid(directory.size()));
            it = leftover ? files.erase(it) : std::next(it);
        }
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
