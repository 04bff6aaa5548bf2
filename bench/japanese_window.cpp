// The floor of a Japanese window: a main window with a menu and a label in Japanese, which
// loads and shapes a CJK font as every Japanese program must. The program's start-up is
// measured against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    menu->addAction(QStringLiteral("終了(&E)"), &window, &QWidget::close);
    window.setCentralWidget(new QLabel(QStringLiteral("家計簿の今月の残高"), &window));
    window.resize(612, 369);
    ui::reportFirstPaint(&window);
    window.show();
    return application.exec();
}
