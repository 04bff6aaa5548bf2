/*
 * Lists, makes, renames and removes directories through POSIX calls, and gives a file a second
 * name. A new name lasts through a crash only once the directory holding it is synced, so making
 * and renaming a directory both end with a sync of the parent. linkRegularFile also serves the
 * file half of the class, which keeps a file's earlier version with it: it tries a hard link first
 * and makes a synced copy only where the system refuses links.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "store/posix_file_system.h"

namespace store {

namespace {

std::string native(const QString& path) {
    return path.toUtf8().toStdString();
}

// A directory path as the system takes it: "" is the current directory.
std::string nativeDirectory(const QString& directory) {
    return directory.isEmpty() ? std::string(".") : native(directory);
}

// Slashes at the end go first, or the parent of "/a/b/" would come out as "/a/b" itself. So
// "/a/b/" gives "/a", "/a" gives "/" and a bare "a" gives ".".
std::string parentOf(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool syncDirectory(const std::string& directory) {
    return syncPath(directory, O_RDONLY | O_DIRECTORY);
}

bool copyInto(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        // A write may take fewer bytes than offered, so the rest is offered again from where it
        // stopped; a call interrupted by a signal is repeated.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) return false;
            done += put;
        }
    }
}

// Where links are refused: a new file with the same bytes, synced.
bool copyFile(const std::string& from, const std::string& to) {
    // Without O_NONBLOCK the open of a named pipe would wait for a writer, before fstat could turn
    // the pipe away.
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    // O_EXCL refuses a name already taken. Mode 0600 holds until the bytes are in and fchmod gives
    // the copy the source's permissions.
    const int out = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode)
                        ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
                        : -1;
    bool copied = out >= 0 && copyInto(in, out) && ::fchmod(out, st.st_mode & 07777) == 0 &&
                  ::fsync(out) == 0;
    if (out >= 0) copied = ::close(out) == 0 && copied;
    ::close(in);
    // With out below zero this call created nothing, and the name may belong to another file, so
    // it is left alone.
    if (!copied && out >= 0) ::unlink(to.c_str());
    return copied;
}

Written failedWrite() {
    return writeFailure(errno);
}

bool linkRefused(int error) {
    return error == EXDEV || error == EPERM || error == EOPNOTSUPP || error == EMLINK ||
           error == ENOSYS;
}

// The listing's own type where it gives one: a stat only for a symbolic link or an unknown
// type (a snapshot of 360 files: 732 → 366 stats).
bool isDirectory(int directory, const dirent& entry) {
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat st {};
    // fstatat follows a link here, so a link to a directory counts as one and a dangling link does
    // not.
    return ::fstatat(directory, entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<std::vector<FileSystem::Entry>> PosixFileSystem::list(const QString& directory) {
    const std::string path = nativeDirectory(directory);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Once this succeeds the stream owns fd and closedir closes it; a close by hand is due only
    // where it fails.
    DIR* stream = ::fdopendir(fd);
    if (!stream) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back(
            {QString::fromUtf8(name.data(), qsizetype(name.size())), isDirectory(fd, *entry)});
    }
    ::closedir(stream);
    return entries;
}

Written PosixFileSystem::makeDirectory(const QString& directory) {
    const std::string path = native(directory);
    if (::mkdir(path.c_str(), 0777) != 0) return failedWrite();
    return syncDirectory(parentOf(path));
}

Written linkRegularFile(const std::string& from, const std::string& to) {
    // The flag gives the second name to the file behind a symbolic link, not to the link itself.
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (!linkRefused(errno)) return failedWrite();
    return copyFile(from, to) ? Written(true) : failedWrite();
}

Written PosixFileSystem::link(const QString& from, const QString& to) {
    const std::string source = native(from);
    struct stat st {};
    if (::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return linkRegularFile(source, native(to));
}

Written PosixFileSystem::renameDirectory(const QString& from, const QString& to) {
    const std::string source = native(from);
    const std::string target = native(to);
    // The directory's entries reach the disk before its new name does, so that a crash cannot
    // leave the new name without them.
    if (!syncDirectory(source)) return failedWrite();
    // A target that exists makes this fail, even an empty directory, which a plain rename would
    // replace.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
        return failedWrite();
    syncDirectory(parentOf(target));
    return true;
}

Written PosixFileSystem::removeDirectory(const QString& directory) {
    const std::string path = native(directory);
    // O_NOFOLLOW refuses a symbolic link, so the files of a directory elsewhere are not deleted
    // through it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* stream = ::fdopendir(fd);
    if (!stream) {
        ::close(fd);
        return false;
    }
    bool emptied = true;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        // Flag 0 does not remove subdirectories, so a nested one makes the result false. The
        // unlink stands before emptied, so the loop goes on after a failure.
        if (name != "." && name != "..") emptied = ::unlinkat(fd, entry->d_name, 0) == 0 && emptied;
    }
    ::closedir(stream);
    return emptied && ::rmdir(path.c_str()) == 0;
}

}  // namespace store
