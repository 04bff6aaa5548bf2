#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "store/journal_file.h"
#include "store/posix_file_system.h"
#include "text/month.h"

namespace bench {

// A data directory beside the benchmark program, on the disk of the build, so that syncs cost
// what they cost for users and nothing is left in the source tree.
struct BenchDir {
    QTemporaryDir folder{QCoreApplication::applicationDirPath() +
                         QStringLiteral("/mozura-bench-XXXXXX")};
    store::PosixFileSystem files;
    store::DataDir dir{&files, folder.path() + u'/'};
};

// A month file of a carry-over line followed by entries, `lines` in all, as CP932 bytes.
QByteArray monthBytes(const QString& month, int lines, double carried);

// A month file's bytes read as the book's reader reads them (store::readMonthFile, which only
// looks names up); nothing when it does not exist or cannot be read.
std::optional<QByteArray> readMonthBytes(const store::DataDir& dir, const QString& account,
                                         const text::MonthKey& month);

// The month that lies `count` months after `from`.
text::MonthKey monthsAfter(text::MonthKey from, int count);

// The file traffic of a change through the book's writer once it has read what it changes:
// the journal made, then before each file's first write a version of it kept beside it (so
// that putting it back needs no space), the directory synced once, the journal removed and
// the kept versions dropped.
class ChangeTraffic {
public:
    ChangeTraffic(const store::DataDir& dir, store::Journal journal);
    void replace(const QString& path, const QByteArray& bytes);
    void finish();

private:
    const store::DataDir& dir_;
    std::vector<QString> kept_;
};

}  // namespace bench
