#pragma once

#include <memory>

#include "store/directory_lock.h"
#include "store/status.h"

namespace cli {

struct Session;

// The data directory held for a command that changes the book, as the program holds it for
// its whole run: the lock lives as long as this object.
struct HeldBook {
    std::unique_ptr<store::DirectoryLock> lock;
    store::Status status;
};

// What the program does before it changes a file: it takes the directory's lock (refused
// while the program or another copy has the book open), rolls back a command a crash
// interrupted, writes the balance files of a first run and the month files of a new month, so
// that an entry never opens a month without its carry-over line. A directory without a
// category list holds no book, and nothing is written there.
HeldBook holdBook(const Session& session);

}  // namespace cli
