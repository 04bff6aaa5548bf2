#include "store/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "store/file_system.h"

namespace store {

namespace {

long processIdIn(int fd) {
    char buffer[32] = {};
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    return got > 0 ? std::strtol(buffer, nullptr, 10) : 0;
}

// Not synced: the id only names the holder to a copy started meanwhile, which reads it from
// the page cache, and a crash leaves a lock that is taken over anyway. A sync here held the
// start-up back by 0.4-10 ms of waiting on the disk before the first frame.
void writeProcessId(int fd) {
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    // A short write leaves a holder unnamed, which the message allows for.
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
}

}  // namespace

DirectoryLock::DirectoryLock(const QString& prefix) {
    const QString path = prefix + QStringLiteral("mozura.lock");
    if (!isUsablePath(path)) return;
    fd_ = ::open(path.toUtf8().constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        writeProcessId(fd_);
        return;
    }
    heldElsewhere_ = errno == EWOULDBLOCK;
    if (heldElsewhere_) holder_ = processIdIn(fd_);
    ::close(fd_);
    fd_ = -1;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ < 0) return;
    // The file stays: removing it could let a third copy lock a new file while a second one
    // still waits on the old.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

QString alreadyRunningMessage(long holder, Refused refused) {
    QString message = QStringLiteral("このデータフォルダはＭＯＺＵＲＡがすでに使っています");
    if (holder > 0) message += QStringLiteral("（プロセス番号 %1）").arg(holder);
    return message + (refused == Refused::start
                          ? QStringLiteral("。\nそちらを終了してから起動してください。")
                          : QStringLiteral("。\nそちらを終了してから、もう一度実行してください。"));
}

}  // namespace store
