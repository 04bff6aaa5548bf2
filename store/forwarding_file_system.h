/*
 * Hands each call of the file interface to another layer and returns that layer's answer
 * unchanged. The object holds nothing but a reference, so state that lasts between calls, such as
 * a deferral of directory syncs, belongs to the layer below. An override sees the calls made
 * through this object, not what the lower layer does inside one of its own methods.
 */
#pragma once

#include "store/file_system.h"

namespace store {

// A file layer over another that passes every call on; a layer that watches or guards some
// calls overrides just those.
class ForwardingFileSystem : public FileSystem {
public:
    // The layer below is borrowed, not owned, so it must outlive this object.
    explicit ForwardingFileSystem(FileSystem& real) : real_(real) {}

    Existence exists(const QString& path) override { return real_.exists(path); }
    std::optional<QByteArray> read(const QString& path) override { return real_.read(path); }
    Written append(const QString& path, const QByteArray& bytes) override {
        return real_.append(path, bytes);
    }
    Written replace(const QString& path, const QByteArray& bytes) override {
        return real_.replace(path, bytes);
    }
    Written create(const QString& path, const QByteArray& bytes) override {
        return real_.create(path, bytes);
    }
    Written remove(const QString& path) override { return real_.remove(path); }
    // A subclass that holds back this call has to deal with syncDirectories too, as the two form a
    // pair.
    void deferDirectorySyncs() override { real_.deferDirectorySyncs(); }
    Written syncDirectories() override { return real_.syncDirectories(); }
    bool removeTemporaries(const QString& directory) override {
        return real_.removeTemporaries(directory);
    }
    Written keep(const QString& path, const QString& tag) override { return real_.keep(path, tag); }
    Existence kept(const QString& path, const QString& tag) override {
        return real_.kept(path, tag);
    }
    Written returnKept(const QString& path, const QString& tag) override {
        return real_.returnKept(path, tag);
    }
    Written dropKept(const QString& path, const QString& tag) override {
        return real_.dropKept(path, tag);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        return real_.list(directory);
    }
    Written makeDirectory(const QString& directory) override {
        return real_.makeDirectory(directory);
    }
    Written link(const QString& from, const QString& to) override { return real_.link(from, to); }
    Written renameDirectory(const QString& from, const QString& to) override {
        return real_.renameDirectory(from, to);
    }
    Written removeDirectory(const QString& directory) override {
        return real_.removeDirectory(directory);
    }

protected:
    // Protected so that an override can still reach the layer below; calling the same method on
    // this object would run the override again.
    FileSystem& real_;
};

}  // namespace store
