#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace store {

// What a look at a name found. A file that cannot be examined is not taken for a missing
// one: a command that meets it stops instead of creating the file over it.
enum class Existence { absent, present, unknown };

// Why a write did not happen: the disk (or the user's quota) is full, the folder or the
// medium is read-only, or anything else.
enum class WriteError { none, noSpace, readOnly, failed };

// What a write call did: true when it happened, else why not and, when it was not the file
// the call named, which file failed.
class Written {
public:
    Written(bool done) : error_(done ? WriteError::none : WriteError::failed) {}
    Written(WriteError error, QString failedPath = {})
        : error_(error), failedPath_(std::move(failedPath)) {}

    operator bool() const { return error_ == WriteError::none; }
    WriteError error() const { return error_; }
    const QString& failedPath() const { return failedPath_; }

private:
    WriteError error_;
    QString failedPath_;
};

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
    virtual Written append(const QString& path, const QByteArray& bytes) = 0;
    // Replaces the file as a whole: the old or the new content survives a crash.
    virtual Written replace(const QString& path, const QByteArray& bytes) = 0;
    // Makes a new file with the whole content; fails when the name exists.
    virtual Written create(const QString& path, const QByteArray& bytes) = 0;
    virtual Written remove(const QString& path) = 0;
    // From here on, append, replace, create and remove may leave the change of name unsynced
    // (a crash may then bring the old file back) until syncDirectories: for a command whose
    // journal puts every file back after a crash.
    virtual void deferDirectorySyncs() = 0;
    // Makes every change of name since deferDirectorySyncs last across a crash, and ends the
    // deferral even when that fails.
    virtual Written syncDirectories() = 0;
    // Removes what interrupted replaces left in a directory ("" is the current one), and the
    // kept versions there; and the same beside the files that its symbolic links lead to.
    virtual bool removeTemporaries(const QString& directory) = 0;

    // Kept versions: before a command's first write to a file, its bytes of now get a second
    // name beside the file (a hard link, or a synced copy where no link is allowed), named by
    // the command's tag, so that putting the file back is a rename and needs no new space.
    virtual Written keep(const QString& path, const QString& tag) = 0;
    // Whether the file has a version kept under the tag.
    virtual Existence kept(const QString& path, const QString& tag) = 0;
    // The kept version back under the file's name, in one rename.
    virtual Written returnKept(const QString& path, const QString& tag) = 0;
    // The kept version goes; none kept is no failure.
    virtual Written dropKept(const QString& path, const QString& tag) = 0;

    // Directories, named by paths that end with '/' ("" is the current one).
    struct Entry {
        QString name;
        bool isDirectory = false;
    };
    // The names in a directory, or nothing when it cannot be read.
    virtual std::optional<std::vector<Entry>> list(const QString& directory) = 0;
    // Makes a new directory; fails when the name exists.
    virtual Written makeDirectory(const QString& directory) = 0;
    // A new second name for a file's bytes: a hard link, or a synced copy where the file
    // system allows no link. A later replace of either name leaves the other as it was.
    virtual Written link(const QString& from, const QString& to) = 0;
    // Gives a directory a name that does not exist yet, lasting across a crash.
    virtual Written renameDirectory(const QString& from, const QString& to) = 0;
    // Removes a directory together with the files in it.
    virtual Written removeDirectory(const QString& directory) = 0;
};

// The name of a file the layer writes before renaming it into place.
inline bool isTemporaryName(const QString& name) {
    return name.startsWith(QStringLiteral(".mozura-")) && name.size() == 14;
}

// The name of a file's version kept under a tag, beside the file.
inline QString keptName(const QString& fileName, const QString& tag) {
    return QStringLiteral(".mozura-keep-") + tag + u'-' + fileName;
}
inline bool isKeptName(const QString& name) {
    return name.startsWith(QStringLiteral(".mozura-keep-"));
}

// A path the file layer accepts: no U+0000 and no lone surrogate.
bool isUsablePath(const QString& path);

}  // namespace store
