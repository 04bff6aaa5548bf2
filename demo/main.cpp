/*
 * Takes one directory, hands it with today's date to the demo writer and turns the result into an
 * exit code: 0 when written, 1 on failure, 2 on wrong usage.
 */
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "demo/demo_book.h"
#include "store/posix_file_system.h"
#include "text/clock.h"

// mozura-demo DIR: writes the demo book into the data directory DIR.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mozura-demo DATA-DIRECTORY\n");
        return 2;
    }
    store::PosixFileSystem files;
    // The slash is added because absolutePath ends without one.
    const store::DataDir dir{&files, QDir(args[1]).absolutePath() + u'/'};
    const store::Status written = demo::writeDemoBook(dir, text::clock().today());
    if (!written) {
        std::fprintf(stderr, "mozura-demo: %s\n", qPrintable(written.message));
        return 1;
    }
    return 0;
}
