/*
 * Checks that nested ui::LongChangeWait objects take over the listener of a store::DataDir one
 * after the other and hand it back in reverse. The tests announce file counts by hand and then
 * look at the override cursor and at the listener, which has to be what it was before the outer
 * wait began.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

#include "store/data_dir.h"
#include "ui/long_command.h"

namespace {

bool waitShows() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace

// The wait around a command that changes the book, nested as an editor's save runs inside a
// command of the window that opened it.
class LongChangeWaitTests : public QObject {
    Q_OBJECT

private slots:
    void innerWaitGivesTheBookBackToTheOuterOne_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("waits");
        // The limit lies between these rows: 12 files show no wait cursor, 13 do.
        QTest::newRow("a dozen files") << 12 << false;
        QTest::newRow("more than a dozen") << 13 << true;
    }
    void innerWaitGivesTheBookBackToTheOuterOne() {
        QFETCH(int, files);
        QFETCH(bool, waits);
        store::DataDir::FilesHeard heard;
        // No file system is needed, because the test announces counts and touches no file.
        const store::DataDir dir{.fs = nullptr, .prefix = {}, .heard = &heard};
        {
            const ui::LongChangeWait outer(dir);
            {
                const ui::LongChangeWait inner(dir);
                dir.announceFiles(files);
                QCOMPARE(waitShows(), waits);
            }
            // The inner wait takes its cursor with it; the outer one has heard nothing yet and
            // shows none.
            QVERIFY(!waitShows());
            dir.announceFiles(files);
            QCOMPARE(waitShows(), waits);
        }
        QVERIFY(!waitShows());
        // The listener was empty at the start and has to be empty again.
        QVERIFY(!heard);
    }

    // Whoever listened before the commands hears the book again, and only they.
    void afterBothEndTheListenerBeforeIsBack() {
        QList<int> told;
        store::DataDir::FilesHeard heard = [&told](int files) { told.append(files); };
        const store::DataDir dir{.fs = nullptr, .prefix = {}, .heard = &heard};
        {
            const ui::LongChangeWait outer(dir);
            {
                const ui::LongChangeWait inner(dir);
                dir.announceFiles(20);
            }
            dir.announceFiles(30);
        }
        // The 20 and the 30 went to the waits, so the earlier listener was told nothing.
        QCOMPARE(told, QList<int>());
        dir.announceFiles(40);
        QVERIFY(!waitShows());
        QCOMPARE(told, QList<int>{40});
    }
};

QTEST_MAIN(LongChangeWaitTests)
#include "long_change_wait_tests.moc"
