/*
 * Renders the icon at the sizes asked for and stops at the first file it cannot save; the exit
 * code is 2 for wrong usage and 1 for a failed save.
 */
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/app_icon.h"

// mozura-icons DIR SIZE...: writes the program's icon as DIR/SIZE.png for each size.
int main(int argc, char* argv[]) {
    // Pixmaps need a QGuiApplication to exist first.
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: mozura-icons DIRECTORY SIZE...\n");
        return 2;
    }
    const QDir dir(args[1]);
    for (const QString& size : args.mid(2)) {
        const QString file = dir.filePath(size + QStringLiteral(".png"));
        if (!ui::appIconPixmap(size.toInt()).save(file)) {
            std::fprintf(stderr, "mozura-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
