#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "store/file_system.h"

namespace store {

// A file as one look at it found it: its bytes, absent, or unknown when it exists but cannot
// be read or examined.
struct FileState {
    Existence existence = Existence::unknown;
    QByteArray bytes;  // of a present file

    static FileState absent() { return {Existence::absent, {}}; }
    static FileState present(QByteArray bytes) { return {Existence::present, std::move(bytes)}; }

    bool known() const { return existence != Existence::unknown; }
    // The bytes, or nothing for a file that is absent (or unknown).
    std::optional<QByteArray> content() const {
        if (existence == Existence::present) return bytes;
        return std::nullopt;
    }
    bool operator==(const FileState&) const = default;
};

// The file's state now.
FileState readState(FileSystem& fs, const QString& path);

}  // namespace store
