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
    store::Written append(const QString& path, const QByteArray& bytes) override {
        if (!proceed(path, bytes)) return false;
        return disk_.append(path, bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        if (!proceed(path, bytes)) return false;
        return disk_.replace(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        if (!proceed(path, bytes)) return false;
        return disk_.create(path, bytes);
    }
    store::Written remove(const QString& path) override {
        if (!proceed()) return false;
        return disk_.remove(path);
    }
    // Deferring does nothing on the disk, so nothing there can fail.
    void deferDirectorySyncs() override { disk_.deferDirectorySyncs(); }
    store::Written syncDirectories() override {
        const bool synced = disk_.syncDirectories();
        return proceed() && synced;
    }
    bool removeTemporaries(const QString& directory) override {
        if (!proceed()) return false;
        return disk_.removeTemporaries(directory);
    }
    store::Written keep(const QString& path, const QString& tag) override {
        if (!proceed()) return false;
        return disk_.keep(path, tag);
    }
    store::Existence kept(const QString& path, const QString& tag) override {
        return proceed() ? disk_.kept(path, tag) : store::Existence::unknown;
    }
    store::Written returnKept(const QString& path, const QString& tag) override {
        if (!proceed()) return false;
        return disk_.returnKept(path, tag);
    }
    store::Written dropKept(const QString& path, const QString& tag) override {
        if (!proceed()) return false;
        return disk_.dropKept(path, tag);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        if (!proceed()) return std::nullopt;
        return disk_.list(directory);
    }
    store::Written makeDirectory(const QString& directory) override {
        if (!proceed()) return false;
        return disk_.makeDirectory(directory);
    }
    store::Written link(const QString& from, const QString& to) override {
        if (!proceed()) return false;
        return disk_.link(from, to);
    }
    store::Written renameDirectory(const QString& from, const QString& to) override {
        if (!proceed()) return false;
        return disk_.renameDirectory(from, to);
    }
    // File by file, as the real one removes them, so that a stop leaves part of them.
    store::Written removeDirectory(const QString& directory) override {
        for (const QString& path : disk_.files.keys()) {
            if (!path.startsWith(directory)) continue;
            if (!proceed()) return false;
            disk_.remove(path);
        }
        if (!proceed()) return false;
        return disk_.removeDirectory(directory);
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
