#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <sstream>

#include "cli/cli.h"
#include "support/golden.h"
#include "support/temp_data_dir.h"
#include "text/clock.h"

namespace support {

// The day every command line test runs on.
inline QDate cliToday() {
    return {2026, 12, 20};
}

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// One command line on the data directory, in-process.
inline CliRun runCli(std::vector<std::string> arguments, store::FileSystem& fs,
                     const QDate& today = cliToday()) {
    text::clock().set(today);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, fs, out, err);
    return {status, out.str(), err.str()};
}

// Every file of a book with its bytes; the lock file of a running copy is none of the book.
inline QMap<QString, QByteArray> filesOf(const QString& directory) {
    QMap<QString, QByteArray> files;
    const QDir dir(directory);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name == u"mozura.lock") continue;
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

// The golden book of the command line tests in a fresh directory.
struct CliBook {
    TempDataDir dir;
    store::PosixFileSystem fs;

    CliBook() { EXPECT_TRUE(copyGoldenBook(QStringLiteral("cli_book"), dir.prefix())); }
    std::string data() const { return dir.prefix().toStdString(); }
    CliRun run(std::vector<std::string> arguments, const QDate& today = cliToday()) {
        arguments.insert(arguments.begin(), {"--data", data()});
        return runCli(arguments, fs, today);
    }
    QMap<QString, QByteArray> files() const { return filesOf(dir.prefix()); }
};

}  // namespace support
