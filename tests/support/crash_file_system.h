#pragma once

#include "support/memory_file_system.h"

namespace support {

// A file system over files in memory that meets a fault at the k-th operation of any kind
// (existence checks and reads included, counted from 1; 0 never). A failing operation fails
// alone, as a full disk, a read-only directory or an I/O error would, and touches nothing. A
// stop is the process dying there: no operation from then on takes effect, and a write cut
// short leaves its temporary file with part of the bytes, as a real crash would.
class CrashFileSystem final : public store::FileSystem {
public:
    enum class Fault { fail, stop };

    CrashFileSystem(MemoryFileSystem& disk, int at, Fault fault)
        : disk_(disk), at_(at), fault_(fault) {}

    int operations() const { return count_; }

    store::Existence exists(const QString& path) override {
        return proceed() ? disk_.exists(path) : store::Existence::unknown;
    }
    std::optional<QByteArray> read(const QString& path) override {
        if (!proceed()) return std::nullopt;
        return disk_.read(path);
    }
    bool append(const QString& path, const QByteArray& bytes) override {
        return proceed(path, bytes) && disk_.append(path, bytes);
    }
    bool replace(const QString& path, const QByteArray& bytes) override {
        return proceed(path, bytes) && disk_.replace(path, bytes);
    }
    bool create(const QString& path, const QByteArray& bytes) override {
        return proceed(path, bytes) && disk_.create(path, bytes);
    }
    bool remove(const QString& path) override { return proceed() && disk_.remove(path); }
    // Deferring does nothing on the disk, so nothing there can fail.
    void deferDirectorySyncs() override { disk_.deferDirectorySyncs(); }
    bool syncDirectories() override {
        const bool synced = disk_.syncDirectories();
        return proceed() && synced;
    }
    bool removeTemporaries(const QString& directory) override {
        return proceed() && disk_.removeTemporaries(directory);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        if (!proceed()) return std::nullopt;
        return disk_.list(directory);
    }
    bool makeDirectory(const QString& directory) override {
        return proceed() && disk_.makeDirectory(directory);
    }
    bool link(const QString& from, const QString& to) override {
        return proceed() && disk_.link(from, to);
    }
    bool renameDirectory(const QString& from, const QString& to) override {
        return proceed() && disk_.renameDirectory(from, to);
    }
    bool removeDirectory(const QString& directory) override {
        return proceed() && disk_.removeDirectory(directory);
    }

private:
    bool proceed(const QString& written = {}, const QByteArray& bytes = {}) {
        ++count_;
        if (stopped_) return false;
        if (count_ != at_) return true;
        if (fault_ == Fault::stop) {
            stopped_ = true;
            if (!written.isEmpty()) {
                const QString directory = written.left(written.lastIndexOf(u'/') + 1);
                disk_.files[directory +
                            QStringLiteral(".mozura-k%1").arg(count_, 5, 10, QChar(u'0'))] =
                    bytes.left(bytes.size() / 2);
            }
        }
        return false;
    }

    MemoryFileSystem& disk_;
    int at_;
    Fault fault_;
    int count_ = 0;
    bool stopped_ = false;
};

}  // namespace support
