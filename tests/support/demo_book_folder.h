#pragma once

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "demo/demo_book.h"
#include "store/posix_file_system.h"

namespace support {

// The demo book of `today` in the data directory of `prefix`: the template's category and
// account lists, and the entries the demo writes. MOZURA_DEMO_DATA names the template folder.
inline void writeDemoBookInto(const QString& prefix, const QDate& today) {
    for (const char* name : {"menuna.dat", "口座名.dat"})
        QVERIFY(QFile::copy(QDir(MOZURA_DEMO_DATA).filePath(QString::fromUtf8(name)),
                            prefix + QString::fromUtf8(name)));
    store::PosixFileSystem files;
    QVERIFY(demo::writeDemoBook({&files, prefix}, today));
}

}  // namespace support
