#include <malloc.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <optional>

#include "app/form1.h"
#include "app/start_options.h"
#include "ledger/book_location.h"
#include "ledger/open_book.h"
#include "store/posix_file_system.h"
#include "text/clock.h"
#include "ui/first_paint.h"
#include "ui/font_configuration.h"
#include "ui/qt_translation.h"
#include "ui/remembered_geometry.h"

namespace {

// Why the program does not start: on the error stream, and in a box where one can be seen.
int refuseToStart(int& argc, char** argv, const QString& message) {
    std::fputs((message + u'\n').toUtf8().constData(), stderr);
    if (!app::canShowWindows()) return 1;
    std::optional<QApplication> shown;
    if (!QApplication::instance()) shown.emplace(argc, argv);
    ui::installQtJapanese();
    QMessageBox::warning(nullptr, QStringLiteral("ＭＯＺＵＲＡ"), message);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setOrganizationName(QStringLiteral("mozura"));
    QCoreApplication::setApplicationName(QStringLiteral("mozura"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(MOZURA_VERSION));
    QString data;
    {
        // The help and the version need no display; without arguments nothing is printed.
        const QCoreApplication reading(argc, argv);
        if (argc > 1) ui::installQtJapanese();
        const app::StartOptions options = app::readStartOptions(reading.arguments());
        if (options.exitStatus) return *options.exitStatus;
        data = options.data;
    }
    // One heap for every thread: the font configuration read on a thread of its own would
    // keep an arena of its own (peak memory of a start on the demo book: 34.66 MiB so, 34.45 MiB
    // in one heap).
    mallopt(M_ARENA_MAX, 1);
    // Meanwhile the display is connected and the book opened: first paint on the demo book
    // (medians of 61 interleaved starts, load 4.7) 57.5 ms with the reading in line, 56.3 ms
    // with it alongside, the Japanese floor 49.0 ms.
    ui::FontConfigurationReading fontConfiguration;
    store::PosixFileSystem disk;
    const ledger::BookLocation location =
        ledger::locateBook(disk, {data,
                                  ledger::userBookFolder(qEnvironmentVariable("XDG_DATA_HOME"),
                                                         qEnvironmentVariable("HOME")),
                                  ledger::installedTemplateDir()});
    if (!location.status) return refuseToStart(argc, argv, location.status.message);

    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("mozura"));
    ui::installQtJapaneseOnFirstInput();
    ledger::OpenBook book(disk, location.prefix, text::monthOfDate(text::clock().today()));
    // A second copy on the same data directory ends before it touches a file.
    const store::Status opened = book.holdForChanges();
    if (book.heldElsewhere()) return refuseToStart(argc, argv, opened.message);
    app::Session session(book, opened);
    fontConfiguration.wait();
    app::Form1 window(session);
    ui::rememberGeometry(&window);
    ui::reportFirstPaint(&window);
    window.show();
    window.activateWindow();
    return application.exec();
}
