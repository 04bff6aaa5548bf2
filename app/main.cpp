#include <QApplication>

#include "app/form1.h"
#include "ledger/daily_snapshots.h"
#include "store/posix_file_system.h"
#include "ui/qt_translation.h"
#include "ui/remembered_geometry.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("mozura"));
    QApplication::setApplicationName(QStringLiteral("mozura"));
    QApplication::setDesktopFileName(QStringLiteral("mozura"));
    ui::installQtJapanese();
    store::PosixFileSystem disk;
    ledger::DailySnapshots files(disk);
    app::Session session(files);
    files.watch(session.dir.prefix);
    app::Form1 window(session);
    ui::rememberGeometry(&window);
    window.show();
    window.activateWindow();
    return application.exec();
}
