// A bare window of the same toolkit, the floor that the program's start-up is measured against.
#include <QApplication>
#include <QWidget>

#include "ui/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(612, 369);
    ui::reportFirstPaint(&window);
    window.show();
    return application.exec();
}
