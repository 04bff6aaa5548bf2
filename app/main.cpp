#include <QApplication>
#include <QMessageBox>

#include "app/form1.h"
#include "ledger/change/daily_snapshots.h"
#include "store/directory_lock.h"
#include "store/env_file.h"
#include "store/posix_file_system.h"
#include "ui/first_paint.h"
#include "ui/qt_translation.h"
#include "ui/remembered_geometry.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("mozura"));
    QApplication::setApplicationName(QStringLiteral("mozura"));
    QApplication::setDesktopFileName(QStringLiteral("mozura"));
    ui::installQtJapanese();
    store::PosixFileSystem disk;
    // A second copy on the same data directory ends before it touches a file.
    const store::DirectoryLock lock(store::readDataDirPrefix(disk, QStringLiteral("mozu.env")));
    if (!lock.acquired()) {
        QMessageBox::warning(nullptr, QStringLiteral("ＭＯＺＵＲＡ"),
                             store::alreadyRunningMessage(lock.holder()));
        return 1;
    }
    ledger::DailySnapshots files(disk);
    app::Session session(files);
    files.watch(session.dir.prefix);
    app::Form1 window(session);
    ui::rememberGeometry(&window);
    ui::reportFirstPaint(&window);
    window.show();
    window.activateWindow();
    return application.exec();
}
