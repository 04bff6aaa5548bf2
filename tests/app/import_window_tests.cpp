/*
 * Drives the statement import through its real controls, on a copy of a golden book made before
 * each test. One test goes through the main window's menu, where the import window runs modally;
 * the other two build settings::Form9 directly and show it. They read the preview table and the
 * message label, then check the book's files, since a statement must be booked whole or leave them
 * untouched.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "settings/form9.h"
#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/golden.h"
#include "support/window_data_dir.h"
#include "text/clock.h"

namespace {

QString fixture(const char* name) {
    return support::goldenPath(QStringLiteral("statements"), QString::fromUtf8(name));
}

class ImportWindowTests : public QObject {
    Q_OBJECT

private slots:
    // The pinned date makes December 2026 the current month, so the entries checked below land in
    // files ending in 2612.
    void init() {
        text::clock().set(QDateTime(QDate(2026, 12, 20), QTime(10, 15, 30)));
        data_ = std::make_unique<support::WindowDataDir>();
        QVERIFY(support::copyGoldenBook(QStringLiteral("cli_book"), data_->path({})));
    }

    // From the menu: the preview of every row, a category changed there, 取り込む, and
    // 元に戻す taking the whole import back.
    void importsThePreviewAsOneStep() {
        // The book is declared before the window that uses its session, so at the end of the test
        // the window is destroyed first.
        support::WindowBook opened(fs_, data_->prefix());
        auto main = support::startForm1(opened.session);
        QVERIFY(main);
        // Taken after the main window has started, so that whatever it writes at start is not
        // counted as part of the import.
        const auto before = data_->files();
        QAction* mnutorikomi = support::control<QAction>(main.get(), "mnutorikomi");
        QCOMPARE(mnutorikomi->text(), QStringLiteral("明細の取り込み…"));

        QStringList shown;
        QString report;
        // trigger() below returns only when the modal window has closed, so the work on it is
        // queued beforehand and runs inside that window's own event loop.
        QTimer::singleShot(0, [&] {
            auto* form9 = qobject_cast<settings::Form9*>(QApplication::activeModalWidget());
            if (!form9) return;
            support::control<QLineEdit>(form9, "Text1")->setText(fixture("bank_in_out_cp932.csv"));
            support::control<QComboBox>(form9, "Combo1")->setCurrentIndex(2);  // 銀行
            support::control<QPushButton>(form9, "Command4")->click();
            auto* grid = support::control<QTableWidget>(form9, "Grid1");
            for (int row = 0; row < grid->rowCount(); ++row)
                shown.append(grid->item(row, 0)->text() + u' ' + grid->item(row, 2)->text() + u' ' +
                             grid->item(row, 4)->text() + u'/' + grid->item(row, 5)->text());
            // ﾃﾞﾝｷﾀﾞｲ goes to 水道光熱費 (5) instead of 雑費.
            auto* choice = support::control<QComboBox>(form9, "Combo2_1");
            // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
            // the signal is emitted by hand. Indexes start at 0: index 4 is category 5.
            choice->setCurrentIndex(4);
            emit choice->activated(4);
            support::control<QPushButton>(form9, "Command1")->click();
            report = support::control<QLabel>(form9, "Label1")->text();
            form9->close();
        });
        mnutorikomi->trigger();

        QCOMPARE(shown, QStringList({"5 ｷﾕｳﾖ /250000", "6 ﾃﾞﾝｷﾀﾞｲ 5000/", "7 前月繰越分 /1000"}));
        QVERIFY2(report.startsWith(QStringLiteral("3件を 銀行 に取り込みました")),
                 qPrintable(report));
        // A name that ends in 繰越 could not be told from a carry-over row, so the entry is renamed
        // and the report says so.
        QVERIFY2(report.contains(QStringLiteral("「前月繰越」を「前月繰越分」として記録します")),
                 qPrintable(report));
        QVERIFY(data_->readText("G012612.d20").contains(QStringLiteral("\"1205ﾃﾞﾝｷﾀﾞｲ\",5, 5000")));
        // The three rows change the balance by 250000 - 5000 + 1000 = 246000, which brings it to
        // 351000.
        QCOMPARE(data_->readText("Z01"), QStringLiteral(" 351000 \r\n"));

        QAction* undo = support::control<QAction>(main.get(), "mnumodosu");
        QVERIFY(undo->isEnabled());
        undo->trigger();
        // The whole set of files is compared, so one undo has to bring back the entries and the
        // balance together.
        QCOMPARE(data_->files(), before);
    }

    // A statement with a row that cannot be read shows why and books nothing.
    void aStatementWithAProblemCannotBeImported() {
        support::WindowBook opened(fs_, data_->prefix());
        app::Session& session = opened.session;
        // The function passed last supplies the path that Command3 puts into Text1, so no file
        // dialog opens.
        settings::Form9 form9(session.book(), session.history, 0,
                              [] { return fixture("unknown_account_utf8.csv"); });
        form9.show();
        const auto before = data_->files();
        support::control<QComboBox>(&form9, "Combo1")->setCurrentIndex(0);
        support::control<QPushButton>(&form9, "Command3")->click();
        QCOMPARE(support::control<QLineEdit>(&form9, "Text1")->text(),
                 fixture("unknown_account_utf8.csv"));
        QVERIFY(!support::control<QPushButton>(&form9, "Command1")->isEnabled());
        QCOMPARE(support::control<QLabel>(&form9, "Label1")->text(),
                 QStringLiteral("2行目: 口座「楽天銀行」がありません\nこの明細は取り込めません"));
        QCOMPARE(data_->files(), before);
    }

    // A long statement fills the table in steps and books every row as one step.
    void aLongStatementFillsTheTableAndBooksItWhole() {
        QString statement = QStringLiteral("ご利用日,ご利用店名,ご利用金額\r\n");
        // Days run from 1 to 20 and stay within the pinned date; row 449 becomes 2026/12/10, 店449,
        // 10.
        for (int row = 0; row < 450; ++row)
            statement +=
                QStringLiteral("2026/12/%1,店%2,%3\r\n").arg(1 + row % 20).arg(row).arg(10);
        data_->write("meisai.csv", statement.toUtf8());
        support::WindowBook opened(fs_, data_->prefix());
        app::Session& session = opened.session;
        settings::Form9 form9(session.book(), session.history, 2,
                              [this] { return data_->path("meisai.csv"); });
        form9.show();
        support::control<QPushButton>(&form9, "Command3")->click();
        // No event loop runs between the click and this line, so the table must be complete when
        // click() returns, however many steps filled it.
        QCOMPARE(support::control<QTableWidget>(&form9, "Grid1")->rowCount(), 450);
        // This tells something only because the form is shown: a child of a hidden form is not
        // visible either.
        QVERIFY(!support::control<QProgressBar>(&form9, "ProgressBar1")->isVisible());
        support::control<QPushButton>(&form9, "Command1")->click();
        // 450 rows of 10 each are taken off the account, giving -4500.
        QCOMPARE(data_->readText("Z02"), QStringLiteral("-4500 \r\n"));
        QVERIFY(!session.history.empty());
    }

private:
    std::unique_ptr<support::WindowDataDir> data_;
    store::PosixFileSystem fs_;
};

}  // namespace

QTEST_MAIN(ImportWindowTests)
#include "import_window_tests.moc"
