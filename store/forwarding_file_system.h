#pragma once

#include "store/file_system.h"

namespace store {

// A file layer over another that passes every call on; a layer that watches or guards some
// calls overrides just those.
class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& real) : real_(real) {}

    Existence exists(const QString& path) override { return real_.exists(path); }
    std::optional<QByteArray> read(const QString& path) override { return real_.read(path); }
    bool append(const QString& path, const QByteArray& bytes) override {
        return real_.append(path, bytes);
    }
    bool replace(const QString& path, const QByteArray& bytes) override {
        return real_.replace(path, bytes);
    }
    bool create(const QString& path, const QByteArray& bytes) override {
        return real_.create(path, bytes);
    }
    bool remove(const QString& path) override { return real_.remove(path); }
    void deferDirectorySyncs() override { real_.deferDirectorySyncs(); }
    bool syncDirectories() override { return real_.syncDirectories(); }
    bool removeTemporaries(const QString& directory) override {
        return real_.removeTemporaries(directory);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        return real_.list(directory);
    }
    bool makeDirectory(const QString& directory) override { return real_.makeDirectory(directory); }
    bool link(const QString& from, const QString& to) override { return real_.link(from, to); }
    bool renameDirectory(const QString& from, const QString& to) override {
        return real_.renameDirectory(from, to);
    }
    bool removeDirectory(const QString& directory) override {
        return real_.removeDirectory(directory);
    }

protected:
    FileSystem& real_;
};

}  // namespace store
