#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <map>

#include "store/data_dir.h"
#include "store/file_system.h"

namespace settings_test {

// Files in memory; a test can make a file unreadable or make replacing it fail.
class MemoryFileSystem : public store::FileSystem {
public:
    std::map<QString, QByteArray> files;
    QSet<QString> unreadable;
    QSet<QString> failingWrites;

    bool exists(const QString& path) override { return files.count(path) > 0; }
    std::optional<QByteArray> read(const QString& path) override {
        if (!exists(path) || unreadable.contains(path)) return std::nullopt;
        return files[path];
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
    bool remove(const QString& path) override { return files.erase(path) > 0; }
};

// A data directory "d/" over a MemoryFileSystem.
struct MemoryDataDir {
    MemoryFileSystem fs;
    store::DataDir dir{&fs, QStringLiteral("d/")};

    QByteArray& file(const char* name) { return fs.files[dir.path(QString::fromUtf8(name))]; }
    bool has(const char* name) { return fs.exists(dir.path(QString::fromUtf8(name))); }
};

// n lines of CP932 text, each ended by CR LF.
inline QByteArray numberedLines(int n, const QByteArray& stem) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) bytes += stem + QByteArray::number(i) + "\r\n";
    return bytes;
}

}  // namespace settings_test
