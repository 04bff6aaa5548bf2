#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "store/file_system.h"

namespace store {

// The real files. A replace writes a new file created exclusively (mode 0600) beside the old
// one, syncs it and renames it over the old file, then syncs the directory; a symbolic link
// keeps pointing where it did, its target being replaced in the target's own directory. A
// create links the synced new file in place only where the name is free. Reads open without
// blocking, so that a named pipe or a device under a data file name cannot hang the program.
// While directory syncs are deferred, the directories changed are noted and synced once each.
class PosixFileSystem final : public FileSystem {
public:
    Existence exists(const QString& path) override;
    std::optional<QByteArray> read(const QString& path) override;
    Written append(const QString& path, const QByteArray& bytes) override;
    Written replace(const QString& path, const QByteArray& bytes) override;
    Written create(const QString& path, const QByteArray& bytes) override;
    Written remove(const QString& path) override;
    void deferDirectorySyncs() override;
    Written syncDirectories() override;
    bool removeTemporaries(const QString& directory) override;
    // The name is looked at once, for where its bytes lie and that they are a regular file
    // (a transfer twelve months back: 28 stats fewer).
    Written keep(const QString& path, const QString& tag) override;
    Existence kept(const QString& path, const QString& tag) override;
    Written returnKept(const QString& path, const QString& tag) override;
    Written dropKept(const QString& path, const QString& tag) override;

    // Kept in posix_directories.cpp.
    std::optional<std::vector<Entry>> list(const QString& directory) override;
    Written makeDirectory(const QString& directory) override;
    Written link(const QString& from, const QString& to) override;
    Written renameDirectory(const QString& from, const QString& to) override;
    Written removeDirectory(const QString& directory) override;

private:
    // Syncs the directory now, or notes it while syncs are deferred.
    void nameChangedIn(const std::string& directory);

    // Where a file's bytes and its version kept under a tag lie.
    struct KeptPlace {
        std::string file;
        std::string kept;
    };
    // As keep noted it, else as the name leads now.
    std::optional<KeptPlace> keptPlace(const QString& path, const QString& tag) const;

    bool deferring_ = false;
    std::set<std::string> unsynced_;
    // Each version kept and not yet dropped or returned, so that dropping it needs no look
    // at the name again (a transfer twelve months back: 28 stats fewer).
    std::map<std::pair<QString, QString>, KeptPlace> keptPlaces_;
};

// A failed write as the system's error number tells it.
Written writeFailure(int error);

// A second name for the bytes of a file known to be a regular one: a hard link, or a synced
// copy where the file system allows no link.
Written linkRegularFile(const std::string& from, const std::string& to);

}  // namespace store
