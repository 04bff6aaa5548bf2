#pragma once

#include <QString>

#include "store/file_system.h"

namespace store {

// The data directory: its prefix goes in front of every file name, with no separator added.
struct DataDir {
    FileSystem* fs = nullptr;
    QString prefix;

    QString path(const QString& name) const { return prefix + name; }
    // The directory the files are in, with its final '/'; empty for the current one.
    QString directory() const { return prefix.left(prefix.lastIndexOf(u'/') + 1); }
};

}  // namespace store
