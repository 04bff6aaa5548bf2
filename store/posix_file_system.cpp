/*
 * Reads, writes and removes single files so that a write shows either the old bytes or the new
 * ones, not a mixture. Replace and create share one path: the bytes go into a synced temporary
 * beside the target, a rename gives it the name, and nameChangedIn syncs the directory or notes it
 * for syncDirectories. Before a change, keep can give the present bytes a second name; returnKept
 * then undoes the change and dropKept settles it. Failures are told from errno, so it has to be
 * read before any clean-up call can overwrite it.
 */
#include "store/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

namespace store {

namespace {

// Refuses a path that isUsablePath rejects; the callers turn the empty result into a failure or an
// unknown.
std::optional<std::string> native(const QString& path) {
    if (!isUsablePath(path)) return std::nullopt;
    return path.toUtf8().toStdString();
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

Written failedWrite() {
    return writeFailure(errno);
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// False when the directory cannot be opened or synced.
bool syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The mask can only be read by setting it, so it is put back at once. mkstemp ignores the usual
// default and creates with 0600, so the mode an ordinary new file would get is worked out here: a
// mask of 022 gives 0644.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the bytes of a name live (the file a symbolic link leads to, else the name itself)
// and what is there. One look tells both where the name is no link: a replace looks once, not
// once for the link and once for the mode (a transfer twelve months back: 28 stats fewer).
struct Place {
    std::string path;
    std::optional<mode_t> mode;  // of whatever is there
    bool regular = false;
};
// For a link from /a/x to /b/x the place is /b/x with that file's mode. A name that lstat cannot
// find is its own place, without a mode, which lets replace make a new file. A link that realpath
// cannot resolve, such as a dangling one, gives nothing, and the callers fail.
std::optional<Place> placeOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return Place{path, std::nullopt, false};
    if (!S_ISLNK(st.st_mode)) return Place{path, st.st_mode & 07777, S_ISREG(st.st_mode)};
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (!resolved) return std::nullopt;
    Place place{resolved.get(), std::nullopt, false};
    if (::stat(place.path.c_str(), &st) == 0) {
        place.mode = st.st_mode & 07777;
        place.regular = S_ISREG(st.st_mode);
    }
    return place;
}

// A synced temporary file beside the target, holding the bytes; empty when it failed.
std::string writeTemporary(const std::string& target, const QByteArray& bytes, mode_t mode) {
    // The temporary has to lie in the target's directory, since a rename cannot cross file
    // systems. mkstemp fills in the six X's in place, so the string then holds the real name.
    std::string temporary = directoryOf(target) + "/.mozura-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {};
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (!(::close(fd) == 0 && written)) {
        // The unlink may change errno, and the caller reads it to tell why the write failed.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return {};
    }
    return temporary;
}

// Puts the temporary at a free name only; file systems without the no-replace rename get a
// hard link, which fails on an existing name too.
bool moveToFreeName(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean that the rename or its flag is not supported. Any other, such as a
    // name already taken, is the answer itself and must not lead to the link.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(temporary.c_str(), target.c_str()) != 0) return false;
    ::unlink(temporary.c_str());
    return true;
}

std::string baseOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a file's version kept under the tag lives: beside the file's bytes.
std::string keptPathAt(const std::string& place, const QString& tag) {
    const QString kept = keptName(QString::fromStdString(baseOf(place)), tag);
    return directoryOf(place) + '/' + kept.toStdString();
}

// Each directory that a symbolic link in the listing leads into.
void addLinkedDirectories(DIR* listing, const std::string& directory,
                          std::set<std::string>& directories) {
    // A replace through a link leaves its temporary, and keep its version, in the directory of the
    // link's target, so a clean-up of the listed directory alone would miss them. Comparing the
    // paths drops entries of unknown type that turn out to be no link.
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
        const auto place = placeOf(directory + '/' + entry->d_name);
        if (place && place->path != directory + '/' + entry->d_name)
            directories.insert(directoryOf(place->path));
    }
}

// Removes the temporaries and kept versions of one directory.
bool removeLeftoversIn(const std::string& directory) {
    DIR* listing = ::opendir(directory.c_str());
    if (!listing) return false;
    bool removed = true;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QString::fromUtf8(entry->d_name);
        if (!isTemporaryName(name) && !isKeptName(name)) continue;
        // A file that is already gone counts as removed; after any other failure the loop still
        // tries the rest.
        if (::unlinkat(::dirfd(listing), entry->d_name, 0) != 0 && errno != ENOENT) removed = false;
    }
    ::closedir(listing);
    return removed;
}

}  // namespace

Written writeFailure(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return WriteError::noSpace;
        case EROFS:
        case EACCES:
            return WriteError::readOnly;
        default:
            return WriteError::failed;
    }
}

// Only ENOENT counts as absent. A directory, a device or a name that cannot be examined is
// unknown, so that callers do not take it for a free name. A dangling link reads as absent,
// because stat follows it.
Existence PosixFileSystem::exists(const QString& path) {
    const auto name = native(path);
    if (!name) return Existence::unknown;
    struct stat st {};
    if (::stat(name->c_str(), &st) == 0)
        return S_ISREG(st.st_mode) ? Existence::present : Existence::unknown;
    return errno == ENOENT ? Existence::absent : Existence::unknown;
}

std::optional<QByteArray> PosixFileSystem::read(const QString& path) {
    const auto name = native(path);
    if (!name) return std::nullopt;
    const int fd = ::open(name->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // The check is made on the open descriptor, so it holds for the very file that is read, even
    // if the name changes meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char buffer[65536];
    // The size from fstat only sets the reserve; the loop reads until the end, so a file that has
    // grown since is still read whole.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}

// Adds by rewriting the whole file, so a failure part way leaves the old file as it was. A file
// that is present but cannot be read is a failure, since replacing it with the new bytes alone
// would lose the old ones.
Written PosixFileSystem::append(const QString& path, const QByteArray& bytes) {
    switch (exists(path)) {
        case Existence::absent:
            return create(path, bytes);
        case Existence::present:
            if (const auto old = read(path)) return replace(path, *old + bytes);
            return false;
        case Existence::unknown:
            break;
    }
    return false;
}

Written PosixFileSystem::replace(const QString& path, const QByteArray& bytes) {
    const auto name = native(path);
    if (!name) return false;
    const auto target = placeOf(*name);
    if (!target) return false;
    // The new file takes over the old one's permission bits, which the rename would otherwise
    // lose.
    const mode_t mode = target->mode ? *target->mode : newFileMode();
    const std::string temporary = writeTemporary(target->path, bytes, mode);
    if (temporary.empty()) return failedWrite();
    if (::rename(temporary.c_str(), target->path.c_str()) != 0) {
        // The reason is taken before the unlink below, which may set errno anew.
        const Written failed = failedWrite();
        ::unlink(temporary.c_str());
        return failed;
    }
    nameChangedIn(directoryOf(target->path));
    return true;
}

Written PosixFileSystem::create(const QString& path, const QByteArray& bytes) {
    const auto name = native(path);
    if (!name) return false;
    const std::string temporary = writeTemporary(*name, bytes, newFileMode());
    if (temporary.empty()) return failedWrite();
    // The name is taken as it stands, not through placeOf, so a symbolic link there, even a
    // dangling one, counts as taken.
    if (!moveToFreeName(temporary, *name)) {
        const Written failed = failedWrite();
        ::unlink(temporary.c_str());
        return failed;
    }
    nameChangedIn(directoryOf(*name));
    return true;
}

Written PosixFileSystem::remove(const QString& path) {
    const auto name = native(path);
    if (!name) return false;
    // Removes the name itself: of a symbolic link only the link goes, and its target stays.
    if (::unlink(name->c_str()) != 0) return failedWrite();
    nameChangedIn(directoryOf(*name));
    return true;
}

// Called after a rename or an unlink has succeeded. The set holds a directory once however often
// it changes, so twelve files replaced in one directory while deferring cost one directory sync,
// not twelve.
void PosixFileSystem::nameChangedIn(const std::string& directory) {
    if (deferring_)
        unsynced_.insert(directory);
    else
        syncDirectory(directory);
}

void PosixFileSystem::deferDirectorySyncs() {
    deferring_ = true;
}

Written PosixFileSystem::syncDirectories() {
    bool synced = true;
    // syncDirectory stands first in the condition, so one failure does not keep the remaining
    // directories from being synced. Deferring ends here whatever the result.
    for (const std::string& directory : unsynced_) synced = syncDirectory(directory) && synced;
    unsynced_.clear();
    deferring_ = false;
    return synced;
}

// Gathers the directories first and deletes afterwards. Kept versions go along with the
// temporaries, so a returnKept after this finds nothing to put back.
bool PosixFileSystem::removeTemporaries(const QString& directory) {
    const auto name = native(directory.isEmpty() ? QStringLiteral(".") : directory);
    if (!name) return false;
    std::string own = *name;
    while (own.size() > 1 && own.back() == '/') own.pop_back();
    std::set<std::string> directories{own};
    DIR* listing = ::opendir(own.c_str());
    if (!listing) return false;
    addLinkedDirectories(listing, own, directories);
    ::closedir(listing);
    bool removed = true;
    for (const std::string& each : directories) removed = removeLeftoversIn(each) && removed;
    return removed;
}

// The second name holds on to the old bytes because replace puts a new file under the name; a
// write into the existing file would change a hard-linked version too. A kept name already taken
// makes this fail, so a version has to be dropped or returned before the same tag is used again.
Written PosixFileSystem::keep(const QString& path, const QString& tag) {
    const auto name = native(path);
    if (!name || !isUsablePath(tag)) return false;
    const auto place = placeOf(*name);
    if (!place || !place->regular) return false;
    KeptPlace kept{place->path, keptPathAt(place->path, tag)};
    if (const Written linked = linkRegularFile(kept.file, kept.kept); !linked) return linked;
    // Noted only once the second name exists. The key is the path as spelled by the caller, so a
    // later call finds it only under the same spelling.
    keptPlaces_.insert_or_assign({path, tag}, std::move(kept));
    return true;
}

std::optional<PosixFileSystem::KeptPlace> PosixFileSystem::keptPlace(const QString& path,
                                                                     const QString& tag) const {
    // The note comes first because the name may have been removed or led elsewhere since keep.
    // Without one, as in a new run of the program, both paths are worked out afresh.
    if (const auto found = keptPlaces_.find({path, tag}); found != keptPlaces_.end())
        return found->second;
    const auto name = native(path);
    if (!name || !isUsablePath(tag)) return std::nullopt;
    const auto place = placeOf(*name);
    if (!place) return std::nullopt;
    return KeptPlace{place->path, keptPathAt(place->path, tag)};
}

Existence PosixFileSystem::kept(const QString& path, const QString& tag) {
    const auto place = keptPlace(path, tag);
    if (!place) return Existence::unknown;
    struct stat st {};
    // lstat does not follow a link, so a symbolic link under the kept name gives unknown, not
    // present.
    if (::lstat(place->kept.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) ? Existence::present : Existence::unknown;
    return errno == ENOENT ? Existence::absent : Existence::unknown;
}

Written PosixFileSystem::returnKept(const QString& path, const QString& tag) {
    const auto place = keptPlace(path, tag);
    if (!place) return false;
    // The rename replaces whatever the file holds now in one step, and works as well where the
    // file has been removed.
    if (::rename(place->kept.c_str(), place->file.c_str()) != 0) return failedWrite();
    keptPlaces_.erase({path, tag});
    nameChangedIn(directoryOf(place->file));
    return true;
}

Written PosixFileSystem::dropKept(const QString& path, const QString& tag) {
    const auto place = keptPlace(path, tag);
    if (!place) return false;
    // A version that is already gone counts as dropped, so the call can be repeated.
    if (::unlink(place->kept.c_str()) != 0 && errno != ENOENT) return failedWrite();
    keptPlaces_.erase({path, tag});
    return true;
}

}  // namespace store
