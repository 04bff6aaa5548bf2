#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace store {

// What a look at a name found. A file that cannot be examined is not taken for a missing
// one: a command that meets it stops instead of creating the file over it.
enum class Existence { absent, present, unknown };

// Every file access of the program goes through this layer, so that tests can make any call
// fail or stop. Paths are texts; on disk they are UTF-8. A path holding U+0000 or a lone
// surrogate is refused by every call.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Present only for a regular file.
    virtual Existence exists(const QString& path) = 0;
    // The whole file, or nothing when it cannot be read or is no regular file.
    virtual std::optional<QByteArray> read(const QString& path) = 0;
    // Adds bytes at the end, creating the file; the old or the new content survives a crash.
    virtual bool append(const QString& path, const QByteArray& bytes) = 0;
    // Replaces the file as a whole: the old or the new content survives a crash.
    virtual bool replace(const QString& path, const QByteArray& bytes) = 0;
    // Makes a new file with the whole content; fails when the name exists.
    virtual bool create(const QString& path, const QByteArray& bytes) = 0;
    virtual bool remove(const QString& path) = 0;
    // From here on, append, replace, create and remove may leave the change of name unsynced
    // (a crash may then bring the old file back) until syncDirectories: for a command whose
    // journal puts every file back after a crash.
    virtual void deferDirectorySyncs() = 0;
    // Makes every change of name since deferDirectorySyncs last across a crash, and ends the
    // deferral even when that fails.
    virtual bool syncDirectories() = 0;
    // Removes what interrupted replaces left in a directory ("" is the current one).
    virtual bool removeTemporaries(const QString& directory) = 0;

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

// The name of a file the layer writes before renaming it into place.
inline bool isTemporaryName(const QString& name) {
    return name.startsWith(QStringLiteral(".mozura-")) && name.size() == 14;
}

// A path the file layer accepts: no U+0000 and no lone surrogate.
bool isUsablePath(const QString& path);

}  // namespace store
