#include <QApplication>
#include <QMessageBox>

#include "app/form1.h"
#include "store/directory_lock.h"
#include "store/env_file.h"
#include "store/posix_file_system.h"
#include "ui/qt_translation.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::installQtJapanese();
    store::PosixFileSystem files;
    // A second copy on the same data directory ends before it touches a file.
    const store::DirectoryLock lock(store::readDataDirPrefix(files, QStringLiteral("mozu.env")));
    if (!lock.acquired()) {
        QMessageBox::warning(nullptr, QStringLiteral("ＭＯＺＵＲＡ"),
                             store::alreadyRunningMessage(lock.holder()));
        return 1;
    }
    app::Session session(files);
    app::Form1 window(session);
    window.show();
    window.activateWindow();
    return application.exec();
}
