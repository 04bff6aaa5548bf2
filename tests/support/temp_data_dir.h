#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "store/data_dir.h"
#include "store/posix_file_system.h"
#include "support/cp932_bytes.h"
#include "support/printers.h"

namespace support {

// 繰越 (carry-over) as the files hold it, for building expected file bytes.
inline const QByteArray kCarryOver = cp932("繰越");

// The carry-over line of a month as the files hold it.
inline QByteArray carryLine(const char* mm, const char* amount) {
    return QByteArray("\"") + mm + "01" + kCarryOver + "\",1," + amount + "\r\n";
}

// A fresh data directory on disk. Files are set up and checked with QFile, not with the
// file system under test.
class TempDataDir {
public:
    TempDataDir() : prefix_(dir_.path() + u'/') {}

    bool valid() const { return dir_.isValid(); }
    QString prefix() const { return prefix_; }
    QString path(const QString& name) const { return prefix_ + name; }
    store::DataDir dataDir(store::FileSystem& fs) const { return {&fs, prefix_}; }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot set up " << name.toStdString();
    }

    // Nothing when the file does not exist.
    std::optional<QByteArray> read(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

    // Every entry of the directory, hidden ones too, sorted by name.
    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

private:
    QTemporaryDir dir_;
    QString prefix_;
};

}  // namespace support
