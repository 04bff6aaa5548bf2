#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace store {

// Every file access of the program goes through this layer, so that tests can make any call
// fail. Paths are texts; on disk they are UTF-8.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const QString& path) = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<QByteArray> read(const QString& path) = 0;
    // Adds bytes at the end, creating the file; the old or the new content survives a crash.
    virtual bool append(const QString& path, const QByteArray& bytes) = 0;
    // Replaces the file as a whole: the old or the new content survives a crash.
    virtual bool replace(const QString& path, const QByteArray& bytes) = 0;
    virtual bool remove(const QString& path) = 0;

    // Directories, named by paths that end with '/' ("" is the current one).
    struct Entry {
        QString name;
        bool isDirectory = false;
    };
    // The names in a directory, or nothing when it cannot be read.
    virtual std::optional<std::vector<Entry>> list(const QString& directory) = 0;
    // Makes a new directory; fails when the name exists.
    virtual bool makeDirectory(const QString& directory) = 0;
    // A new second name for a file's bytes: a hard link, or a synced copy where the file
    // system allows no link. A later replace of either name leaves the other as it was.
    virtual bool link(const QString& from, const QString& to) = 0;
    // Gives a directory a name that does not exist yet, lasting across a crash.
    virtual bool renameDirectory(const QString& from, const QString& to) = 0;
    // Removes a directory together with the files in it.
    virtual bool removeDirectory(const QString& directory) = 0;
};

}  // namespace store
