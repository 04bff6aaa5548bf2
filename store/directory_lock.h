#pragma once

#include <QString>

namespace store {

// One running copy of the program (or of its command-line tool) per data directory:
// "mozura.lock" in the directory, locked for as long as this object lives and holding the
// process id of its holder. The lock goes with the process, so a lock file left by a crash
// is simply taken over. Where no lock file can be made (a read-only directory), nothing is
// locked and the copy runs: it cannot write there either.
class DirectoryLock {
public:
    explicit DirectoryLock(const QString& prefix);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // False only while another running copy holds the directory.
    bool acquired() const { return !heldElsewhere_; }
    // The process id written by the copy that holds the directory; 0 when unknown.
    long holder() const { return holder_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    long holder_ = 0;
};

// What was refused while another copy holds the directory: the program starting, or a
// command of the command line, which is simply run again.
enum class Refused { start, command };

// What a second copy says before it ends.
QString alreadyRunningMessage(long holder, Refused refused = Refused::start);

}  // namespace store
