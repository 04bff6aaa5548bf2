#pragma once

#include <functional>
#include <utility>

#include "store/posix_file_system.h"

namespace support {

// The real files, except that the k-th write call (any call but exists, read, list,
// removeTemporaries and deferDirectorySyncs, counted from 1) fails without touching anything; 0
// never fails. Counts every write call made. Reads of one chosen path can be made to fail too.
class FaultyFileSystem final : public store::FileSystem {
public:
    explicit FaultyFileSystem(int failingWrite = 0) : failingWrite_(failingWrite) {}

    int writes() const { return writes_; }
    void failReadsOf(const QString& path) { unreadable_ = path; }
    // Called at every write call before it is made, to look at the program while it writes.
    void onEveryWrite(std::function<void()> look) { look_ = std::move(look); }

    store::Existence exists(const QString& path) override { return real_.exists(path); }
    std::optional<QByteArray> read(const QString& path) override {
        if (path == unreadable_) return std::nullopt;
        return real_.read(path);
    }
    bool append(const QString& path, const QByteArray& bytes) override {
        return !fails() && real_.append(path, bytes);
    }
    bool replace(const QString& path, const QByteArray& bytes) override {
        return !fails() && real_.replace(path, bytes);
    }
    bool create(const QString& path, const QByteArray& bytes) override {
        return !fails() && real_.create(path, bytes);
    }
    bool remove(const QString& path) override { return !fails() && real_.remove(path); }
    void deferDirectorySyncs() override { real_.deferDirectorySyncs(); }
    bool syncDirectories() override {
        const bool synced = real_.syncDirectories();
        return !fails() && synced;
    }
    bool removeTemporaries(const QString& directory) override {
        return real_.removeTemporaries(directory);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        return real_.list(directory);
    }
    bool makeDirectory(const QString& directory) override {
        return !fails() && real_.makeDirectory(directory);
    }
    bool link(const QString& from, const QString& to) override {
        return !fails() && real_.link(from, to);
    }
    bool renameDirectory(const QString& from, const QString& to) override {
        return !fails() && real_.renameDirectory(from, to);
    }
    bool removeDirectory(const QString& directory) override {
        return !fails() && real_.removeDirectory(directory);
    }

private:
    bool fails() {
        if (look_) look_();
        return ++writes_ == failingWrite_;
    }

    store::PosixFileSystem real_;
    int failingWrite_;
    int writes_ = 0;
    QString unreadable_;
    std::function<void()> look_;
};

}  // namespace support
