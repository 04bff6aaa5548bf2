#pragma once

#include <QString>
#include <ostream>

namespace cli {

struct Session;

// One line of UTF-8 text.
void printLine(std::ostream& stream, const QString& line);

// The message on the error stream; returns the exit status.
int fail(const Session& session, const QString& message, int status);

}  // namespace cli
