#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace store {

// Every file access of the program goes through this layer, so that tests can make any call
// fail. Paths are texts; on disk they are UTF-8.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const QString& path) = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<QByteArray> read(const QString& path) = 0;
    // Adds bytes at the end, creating the file; the old or the new content survives a crash.
    virtual bool append(const QString& path, const QByteArray& bytes) = 0;
    // Replaces the file as a whole: the old or the new content survives a crash.
    virtual bool replace(const QString& path, const QByteArray& bytes) = 0;
    virtual bool remove(const QString& path) = 0;
};

}  // namespace store
