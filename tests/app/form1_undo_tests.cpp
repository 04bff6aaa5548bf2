/*
 * Checks that a save can be taken back with Ctrl+Z and from the menu, by comparing the bytes of
 * the data files before the save and after the undo. init seeds a fresh data directory, opens a
 * book on it and starts the window on the book's session; cleanup takes these down in reverse. One
 * test registers an entry in the main window itself; the other runs once per data row, opening
 * another window from a menu action and saving there. Both read the confirmation from Label12.
 */
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/input_dialogs.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/grid.h"

// Taking back from the main window's menu bar, on a data directory in a temporary folder.
class Form1UndoTests : public QObject {
    Q_OBJECT

private:
    template <typename T>
    T* find(const char* name) const {
        return support::control<T>(form.get(), name);
    }
    QString path(const QString& name) const { return data->path(name); }
    void put(const QString& name, const QString& content) { data->writeText(name, content); }
    // Maps file names to contents, so a changed byte, an added file and a missing file all make
    // two snapshots differ.
    QMap<QString, QByteArray> snapshot() const { return data->files(); }

    // Declaration order matters: members are destroyed last to first, so the form goes before the
    // book whose session it was given, and the book before the file system and directory it was
    // built on.
    std::unique_ptr<support::WindowDataDir> data;
    store::PosixFileSystem files;
    std::unique_ptr<support::WindowBook> book;
    std::unique_ptr<app::Form1> form;

private slots:
    void init() {
        // Fixed before the window starts: the 12/20 expected in the undo message matches this
        // month and the day typed into nichi.
        text::clock().set(QDate(1996, 12, 20));
        data = std::make_unique<support::WindowDataDir>();
        put("口座名.dat", "銀行\r\n");
        put("menuna.dat", "収入,給料\r\n食費,パン\r\n");
        // Entries on the 1st and the 5th. The grid's row 1 shows the later one as 05米, until a
        // registration on the 20th takes its place.
        put("G009612.d20", "\"1201繰越\",1, 5000\r\n\"1205米\",2,2000\r\n");
        put("Z00", " 3000 \r\n");
        book = std::make_unique<support::WindowBook>(files, data->prefix());
        form = support::startForm1(book->session);
        QVERIFY(form);
    }
    void cleanup() {
        form.reset();
        book.reset();
        data.reset();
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
        // A second reference state: Ctrl+Z in a text field must leave the files like this, and
        // Ctrl+Z in the grid must bring back the earlier one.
        const auto registered = snapshot();

        // A text field keeps Ctrl+Z for its own text.
        auto* item = find<QLineEdit>("Text4");
        item->setFocus();
        QTest::keyClicks(item, "ab");
        QTest::keyClick(item, Qt::Key_Z, Qt::ControlModifier);
        // Empty shows two things: registering had cleared パン from the field, and one Ctrl+Z
        // removed both typed letters.
        QCOMPARE(item->text(), QString());
        QCOMPARE(snapshot(), registered);

        find<ui::Grid>("Grid1")->setFocus();
        QTest::keyClick(find<ui::Grid>("Grid1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(find<QLabel>("Label12")->text(), QString("12/20 パン 380 の登録を取り消しました"));
        QCOMPARE(snapshot(), before);
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("05米"));
        QVERIFY(!undo->isEnabled());
    }

    void saveInAnotherWindowIsTakenBackFromTheMenu_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");  // into the window's Text1; none when empty
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QString categories;
        for (int line = 1; line <= 16; ++line) categories += QString("項目%1\n").arg(line);
        // 財布 is new beside the 銀行 seeded in init, so this row needs the balance answer prepared in
        // the test.
        QTest::newRow("account editor") << "kozahen"
                                        << "Form3"
                                        << "銀行\n財布\n"
                                        << "Command2"
                                        << "口座名変更の登録を取り消しました";
        QTest::newRow("category editor") << "komohen"
                                         << "Form4" << categories << "Command1"
                                         << "項目名変更の登録を取り消しました";
        QTest::newRow("budget editor") << "yosans"
                                       << "Form5"
                                       << "0\n20000\n"
                                       << "Command1"
                                       << "予算設定の登録を取り消しました";
        // With nothing typed, the window is saved just as it opens.
        QTest::newRow("grand total") << "zanmenu"
                                     << "Form7"
                                     << ""
                                     << "Command1"
                                     << "合計 3000 の登録を取り消しました";
    }
    void saveInAnotherWindowIsTakenBackFromTheMenu() {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        const auto before = snapshot();
        auto* open = form->findChild<QAction*>(action);
        QVERIFY2(open, qPrintable(action));
        open->trigger();
        QWidget* opened = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == window && widget->isVisible()) opened = widget;
        QVERIFY2(opened, qPrintable(window));
        // Activation arrives through the event loop, so it is waited for rather than checked once.
        QTRY_VERIFY(QApplication::activeWindow() == opened);
        if (!typed.isEmpty()) {
            auto* text = opened->findChild<QPlainTextEdit*>("Text1");
            QVERIFY2(text, "Text1");
            text->setPlainText(typed);
        }
        auto* save = opened->findChild<QPushButton*>(button);
        QVERIFY2(save, qPrintable(button));
        // Prepared before the click, because the balance is asked for while the click is being
        // handled.
        const support::InputDialogAnswers zero({"0"});  // a new account's balance
        QTest::mouseClick(save, Qt::LeftButton);
        // Guards the last comparison: had the save written nothing, the files would match without
        // any undo.
        QVERIFY(snapshot() != before);

        auto* undo = find<QAction>("mnumodosu");
        QVERIFY2(undo, "mnumodosu");
        QVERIFY(undo->isEnabled());
        undo->trigger();
        // QTEST looks up the message column itself, which is why it is not fetched above.
        QTEST(find<QLabel>("Label12")->text(), "message");
        QCOMPARE(snapshot(), before);
    }
};

QTEST_MAIN(Form1UndoTests)
#include "form1_undo_tests.moc"
