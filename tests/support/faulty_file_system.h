#pragma once

#include <functional>
#include <utility>

#include "store/posix_file_system.h"

namespace support {

// The real files, except that the k-th write call (any call but exists, read, list, kept, dropKept,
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
    store::Written append(const QString& path, const QByteArray& bytes) override {
        if (fails()) return false;
        return real_.append(path, bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        if (fails()) return false;
        return real_.replace(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        if (fails()) return false;
        return real_.create(path, bytes);
    }
    store::Written remove(const QString& path) override {
        if (fails()) return false;
        return real_.remove(path);
    }
    void deferDirectorySyncs() override { real_.deferDirectorySyncs(); }
    store::Written syncDirectories() override {
        const bool synced = real_.syncDirectories();
        return !fails() && synced;
    }
    bool removeTemporaries(const QString& directory) override {
        return real_.removeTemporaries(directory);
    }
    store::Written keep(const QString& path, const QString& tag) override {
        if (fails()) return false;
        return real_.keep(path, tag);
    }
    store::Existence kept(const QString& path, const QString& tag) override {
        return real_.kept(path, tag);
    }
    store::Written returnKept(const QString& path, const QString& tag) override {
        if (fails()) return false;
        return real_.returnKept(path, tag);
    }
    // Not counted: it changes no file of the book.
    store::Written dropKept(const QString& path, const QString& tag) override {
        return real_.dropKept(path, tag);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        return real_.list(directory);
    }
    store::Written makeDirectory(const QString& directory) override {
        if (fails()) return false;
        return real_.makeDirectory(directory);
    }
    store::Written link(const QString& from, const QString& to) override {
        if (fails()) return false;
        return real_.link(from, to);
    }
    store::Written renameDirectory(const QString& from, const QString& to) override {
        if (fails()) return false;
        return real_.renameDirectory(from, to);
    }
    store::Written removeDirectory(const QString& directory) override {
        if (fails()) return false;
        return real_.removeDirectory(directory);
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
