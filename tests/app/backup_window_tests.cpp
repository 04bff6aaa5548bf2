/*
 * Restores a book through the backup window and compares the files, the main window's balance and
 * the undo history afterwards. Every test starts from the state init leaves: a snapshot of an
 * older book beside a newer live one. The window opened from the menu is modal, so the steps to
 * take in it are queued on a timer before the menu action is triggered, and the answer to its
 * question is set before the restore button is pressed.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "ledger/change/backups.h"
#include "ledger/change/book_change.h"
#include "settings/form8.h"
#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/cp932_bytes.h"
#include "support/open_windows.h"
#include "support/questions.h"
#include "support/window_data_dir.h"
#include "text/clock.h"

namespace {

// 5000 carried over less 500 spent is 4500, the balance init writes with it; kLater spends 200
// more and goes with 4300. The window's counts leave the carry-over out, so the two books show as
// 1 and 2 entries.
const QByteArray kKept = support::cp932("\"1201繰越\",1, 5000\r\n\"1205パン\",3,500\r\n");
const QByteArray kLater = kKept + support::cp932("\"1220牛乳\",3,200\r\n");

class BackupWindowTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The date makes G002612.d20 the current month's file, and the time appears in the name of
        // the folder 20261220-101530 that a restore leaves.
        text::clock().set(QDateTime(QDate(2026, 12, 20), QTime(10, 15, 30)));
        data_ = std::make_unique<support::WindowDataDir>();
        data_->write("G002612.d20", kKept);
        data_->write("Z00", " 4500 \r\n");
        data_->write("menuna.dat", support::cp932("収入,\r\n"));
        data_->write("口座名.dat", "");
        // Taken while the files still hold the older book, and dated the day before the clock, so
        // that it stays apart from a snapshot taken on the day itself.
        QVERIFY(ledger::takeSnapshot({&fs_, data_->path({})}, "20261219"));
        // Replaced, as the program writes: the snapshot keeps the old files.
        QVERIFY(fs_.replace(data_->path("G002612.d20"), kLater));
        QVERIFY(fs_.replace(data_->path("Z00"), " 4300 \r\n"));
    }

    // Through the menu: the list, the question, the restore and the ledger read again.
    void restoringFromTheMenuPutsTheBookBackAndShowsIt() {
        // Declared before the window, so that the session outlives the window that works on it.
        support::WindowBook opened(fs_, data_->prefix());
        auto main = support::startForm1(opened.session);
        QVERIFY(main);
        QAction* mnubackup = support::control<QAction>(main.get(), "mnubackup");
        QCOMPARE(mnubackup->text(), QStringLiteral("バックアップから戻す…"));

        QStringList listed;
        QString question;
        // trigger() returns only once the modal window has closed, so these steps run inside its
        // event loop; the locals they fill are read after that.
        QTimer::singleShot(0, [&] {
            auto* form8 = qobject_cast<settings::Form8*>(QApplication::activeModalWidget());
            // With another window or none in front, the list stays empty and the comparison after
            // the trigger fails.
            if (!form8) return;
            auto* list = support::control<QListWidget>(form8, "List1");
            for (int k = 0; k < list->count(); ++k) listed.append(list->item(k)->text());
            // The newest snapshot comes first, so row 1 is the one init took and row 0 the day's
            // own.
            list->setCurrentRow(1);
            support::answerNextQuestion(QMessageBox::Yes, &question);
            support::control<QPushButton>(form8, "Command1")->click();
            form8->close();
        });
        mnubackup->trigger();

        // The start-up's first write of the day took the day's snapshot, as in the program.
        QCOMPARE(listed, QStringList({"2026年12月20日　記帳 2件、残高の総合計 4,300円",
                                      "2026年12月19日　記帳 1件、残高の総合計 4,500円"}));
        QVERIFY2(
            question.startsWith("いまの帳簿（記帳 2件、残高の総合計 4,300円）を、2026年12月19日の"
                                "バックアップ（記帳 1件、残高の総合計 4,500円）に置き換えます。"),
            qPrintable(question));
        QCOMPARE(data_->read("G002612.d20"), kKept);
        // The book that was replaced is kept too, in a folder named by the clock's date and time.
        QCOMPARE(data_->read("backup/20261220-101530/G002612.d20"), kLater);
        QCOMPARE(support::control<QLineEdit>(main.get(), "zandaka")->text(),
                 QStringLiteral("4500"));
    }

    // A snapshot without this month's cash file: the window shows and keeps the restored
    // balance, never the one it showed before, and forgets the changes it could take back.
    void aRestoreIsReadAfreshAndEmptiesTheUndoHistory() {
        // The month file is taken away and the balance set to 4800 just for the snapshot;
        // afterwards the live book is put back as it was, with 4300.
        QVERIFY(fs_.remove(data_->path("G002612.d20")));
        QVERIFY(fs_.replace(data_->path("Z00"), " 4800 \r\n"));
        QVERIFY(ledger::takeSnapshot({&fs_, data_->path({})}, "20261218"));
        QVERIFY(fs_.create(data_->path("G002612.d20"), kLater));
        QVERIFY(fs_.replace(data_->path("Z00"), " 4300 \r\n"));
        support::WindowBook opened(fs_, data_->prefix());
        app::Session& session = opened.session;
        auto main = support::startForm1(session);
        QVERIFY(main);
        QCOMPARE(support::control<QLineEdit>(main.get(), "zandaka")->text(),
                 QStringLiteral("4300"));
        // Gives the history something to lose; otherwise its being empty at the end would prove
        // nothing.
        session.history.record(QStringLiteral("メモ"), [&] {
            return ledger::saveTextFile(session.dir, data_->path("Z00"), " 4300 \r\n");
        });
        session.history.record(QStringLiteral("メモ"), [&] {
            return ledger::saveTextFile(session.dir, data_->path("menuna.dat"),
                                        QStringLiteral("収入\r\n"));
        });
        QVERIFY(!session.history.empty());
        // An editor open with the list it read before would save it over the restored one.
        support::control<QAction>(main.get(), "kozahen")->trigger();
        // A QPointer turns null when its widget is destroyed, which is how the test sees that the
        // restore got rid of the editor.
        const QPointer<QWidget> editor = support::openWindow(QStringLiteral("Form3"));
        QVERIFY(editor);

        QTimer::singleShot(0, [&] {
            auto* form8 = qobject_cast<settings::Form8*>(QApplication::activeModalWidget());
            if (!form8) return;
            auto* list = support::control<QListWidget>(form8, "List1");
            // The last row is the oldest snapshot, 20261218, however many the start-up has added
            // above it.
            list->setCurrentRow(list->count() - 1);
            support::answerNextQuestion(QMessageBox::Yes);
            support::control<QPushButton>(form8, "Command1")->click();
            form8->close();
        });
        support::control<QAction>(main.get(), "mnubackup")->trigger();

        QTRY_VERIFY(!editor);
        // The snapshot has no file for this month, so the restore has to remove the live one; left
        // in place, it would not agree with the restored balance.
        QVERIFY(!QFile::exists(data_->path("G002612.d20")));
        // The snapshot's balance; the main window, active again, writes it in its own form.
        QCOMPARE(data_->read("Z00").trimmed(), QByteArray("4800"));
        QCOMPARE(support::control<QLineEdit>(main.get(), "zandaka")->text(),
                 QStringLiteral("4800"));
        QVERIFY(session.history.empty());
    }

    void decliningChangesNothingAndTheKeptNumberIsWritten() {
        bool asked = false;
        // The callback takes the place of the question box and declines, so no modal window has to
        // be answered from a timer.
        settings::Form8 form8({{&fs_, data_->path({})}, {"26", "12"}}, [&](const QString&) {
            asked = true;
            return false;
        });
        support::control<QPushButton>(&form8, "Command1")->click();
        QVERIFY(asked);
        QCOMPARE(data_->read("G002612.d20"), kLater);
        // Still only the one from init: declining does not set the current book aside either.
        QCOMPARE(ledger::listSnapshots({&fs_, data_->path({})}).size(), size_t(1));

        auto* kept = support::control<QSpinBox>(&form8, "Text1");
        QCOMPARE(kept->value(), 30);
        kept->setValue(7);
        // setValue does not send editingFinished, which a spin box emits on Enter or on losing the
        // focus, so the test emits it to have the number written.
        emit kept->editingFinished();
        QCOMPARE(data_->read("backup/世代数.dat"), QByteArray("7\r\n"));
    }

private:
    store::PosixFileSystem fs_;
    std::unique_ptr<support::WindowDataDir> data_;
};

}  // namespace

QTEST_MAIN(BackupWindowTests)
#include "backup_window_tests.moc"
