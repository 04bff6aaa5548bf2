// The floor of a Japanese program: a main window with a menu and a label in Japanese, which
// loads and shapes a CJK font as every Japanese window must. The program's start-up is
// measured against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("終了"));
    window.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    window.setCentralWidget(new QLabel(QStringLiteral("家計簿の明細を入力してください"), &window));
    window.resize(612, 369);
    ui::reportFirstPaint(&window);
    window.show();
    return application.exec();
}
