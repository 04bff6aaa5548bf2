#pragma once

#include <QString>

#include "store/file_system.h"

namespace store {

// The data directory: its prefix goes in front of every file name, with no separator added.
struct DataDir {
    FileSystem* fs = nullptr;
    QString prefix;

    QString path(const QString& name) const { return prefix + name; }
};

}  // namespace store
