#pragma once

#include <QString>

namespace store {

// Outcome of a command that writes: on failure, the message the window shows.
struct Status {
    bool ok = true;
    QString message;

    static Status success() { return {}; }
    static Status failure(const QString& message) { return {false, message}; }
    explicit operator bool() const { return ok; }
};

}  // namespace store
