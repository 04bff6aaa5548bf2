#include "store/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace store {

namespace {

std::string native(const QString& path) {
    return path.toUtf8().toStdString();
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The mode a replaced file keeps: the old file's, or what a newly created file would get.
mode_t modeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool PosixFileSystem::exists(const QString& path) {
    struct stat st {};
    return ::stat(native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QByteArray> PosixFileSystem::read(const QString& path) {
    const int fd = ::open(native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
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

bool PosixFileSystem::append(const QString& path, const QByteArray& bytes) {
    QByteArray content;
    if (exists(path)) {
        const auto old = read(path);
        if (!old) return false;
        content = *old;
    }
    return replace(path, content + bytes);
}

bool PosixFileSystem::replace(const QString& path, const QByteArray& bytes) {
    const std::string target = native(path);
    const std::string directory = directoryOf(target);
    std::string temporary = directory + "/.mozura-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written =
        writeAll(fd, bytes) && ::fchmod(fd, modeFor(target)) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory);
    return true;
}

bool PosixFileSystem::remove(const QString& path) {
    return ::unlink(native(path).c_str()) == 0;
}

}  // namespace store
