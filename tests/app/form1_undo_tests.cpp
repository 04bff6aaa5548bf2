#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/form1.h"
#include "store/posix_file_system.h"
#include "text/clock.h"
#include "text/cp932.h"
#include "ui/grid.h"

// Taking back from the main window's menu bar, on a data directory in a temporary folder.
class Form1UndoTests : public QObject {
    Q_OBJECT

private:
    template <typename T>
    T* find(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    QString path(const QString& name) const { return dir->filePath(name); }
    void put(const QString& name, const QString& content) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*text::encodeCp932(content));
    }
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(dir->path()).entryList(QDir::Files)) {
            QFile file(path(name));
            file.open(QIODevice::ReadOnly);
            files[name] = file.readAll();
        }
        return files;
    }

    std::unique_ptr<QTemporaryDir> dir;
    store::PosixFileSystem files;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Form1> form;

private slots:
    void init() {
        text::clock().set(QDate(1996, 12, 20));
        dir = std::make_unique<QTemporaryDir>();
        put("mozu.env", "\"" + dir->path() + "/\"\r\n");
        put("口座名.dat", "銀行\r\n");
        put("menuna.dat", "収入,給料\r\n食費,パン\r\n");
        put("G009612.d20", "\"1201繰越\",1, 5000\r\n\"1205米\",2,2000\r\n");
        put("Z00", " 3000 \r\n");
        session = std::make_unique<app::Session>(files);
        form = std::make_unique<app::Form1>(*session, path("mozu.env"));
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        form.reset();
        session.reset();
        dir.reset();
    }

    void ctrlZOutsideTextFieldsTakesBackTheRegistration() {
        auto* undo = find<QAction>("mnumodosu");
        QVERIFY2(undo, "mnumodosu");
        QCOMPARE(undo->text(), QString("元に戻す(&U)"));
        const QList<QAction*> bar = form->menuBar()->actions();
        QVERIFY(bar.indexOf(undo) > bar.indexOf(find<QAction>("settei")));
        QCOMPARE(bar.indexOf(undo) + 1, bar.indexOf(find<QAction>("MNUHLP")));
        QVERIFY(!undo->isEnabled());

        const auto before = snapshot();
        find<QLineEdit>("nichi")->setText("20");
        find<QLineEdit>("Text3")->setText("2");
        find<QLineEdit>("Text4")->setText("パン");
        find<QLineEdit>("Text2")->setText("380");
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("20パン"));
        QVERIFY(undo->isEnabled());
        const auto registered = snapshot();

        // A text field keeps Ctrl+Z for its own text.
        auto* item = find<QLineEdit>("Text4");
        item->setFocus();
        QTest::keyClicks(item, "ab");
        QTest::keyClick(item, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(item->text(), QString());
        QCOMPARE(snapshot(), registered);

        find<ui::Grid>("Grid1")->setFocus();
        QTest::keyClick(find<ui::Grid>("Grid1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(find<QLabel>("Label12")->text(), QString("12/20 パン 380 の登録を取り消しました"));
        QCOMPARE(snapshot(), before);
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("05米"));
        QVERIFY(!undo->isEnabled());
    }
};

QTEST_MAIN(Form1UndoTests)
#include "form1_undo_tests.moc"
