// icon_pictures SVG DIR SIZE...: writes the SVG icon as DIR/SIZE.png at each size, drawn as
// the SVG icon engine draws it at run time.
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: icon_pictures SVG DIR SIZE...\n", stderr);
        return 2;
    }
    const QIcon icon(arguments[1]);
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        const int size = arguments[i].toInt();
        const QString file = arguments[2] + u'/' + arguments[i] + QStringLiteral(".png");
        const QPixmap picture = icon.pixmap(size);
        if (picture.isNull() || !picture.save(file)) {
            std::fprintf(stderr, "icon_pictures: cannot draw %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
