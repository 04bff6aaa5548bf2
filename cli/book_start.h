#pragma once

#include "store/status.h"

namespace cli {

struct Session;

// What the program does with the files when it starts: the balance files of a first run and
// the month files of a new month, so that an entry never opens a month without its carry-over
// line. Every command that changes the book runs it first; it refuses a directory that holds
// no book.
store::Status startBook(const Session& session);

}  // namespace cli
