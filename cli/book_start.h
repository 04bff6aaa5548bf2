#pragma once

#include "store/status.h"

namespace cli {

struct Session;

// What the program does before it changes a file: it takes the directory's lock for the
// rest of the command (refused while the program or another copy has the book open), rolls
// back a command a crash interrupted, writes the balance files of a first run and the month
// files of a new month, so that an entry never opens a month without its carry-over line.
store::Status holdBook(const Session& session);

}  // namespace cli
