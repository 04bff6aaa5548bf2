/*
 * Starts the main window on files prepared by each test and checks what start-up, the ledger, the
 * account box and the repair command show and write. init supplies the clock, the categories and
 * three accounts; a test adds its ledger and balance files before it opens a WindowBook, because
 * opening and starting act on what is already there. The window is then read through its public
 * controls or by object name, and the files are compared as CP932 bytes. Tests that look at the
 * moments before the first frame or the first input construct the form directly instead of using
 * start.
 */
#include "app/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "store/journal_file.h"
#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/cp932_bytes.h"
#include "support/input_dialogs.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/canvas.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"

using support::cp932;

// Start-up and the month ledger of the main window, on a data directory in a temporary folder.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // Replaced by each init, which gives every test a new directory. The books and windows are
    // locals of the tests, so they are gone by then.
    std::unique_ptr<support::WindowDataDir> data_;
    store::PosixFileSystem files_;

    // These helpers work on the directory itself and not through the application, so they show
    // what is really on disk. A file that does not exist reads as "(missing)".
    QString data(const QString& name) const { return data_->path(name); }
    void write(const QString& name, const QByteArray& bytes) { data_->write(name, bytes); }
    QByteArray read(const QString& name) const { return data_->read(name); }
    std::unique_ptr<app::Form1> start(app::Session& session) {
        return support::startForm1(session);
    }

private slots:
    void init() {
        data_ = std::make_unique<support::WindowDataDir>(QStringLiteral("data"));
        // The form takes its starting month, its day and the weekday in Label11 from this clock;
        // 15 March 1996 is a Friday.
        text::clock().set(QDateTime(QDate(1996, 3, 15), QTime(9, 30)));
        write(QStringLiteral("menuna.dat"), cp932("収入,給料\r\n食費,パン\r\n"));
        write(QStringLiteral("口座名.dat"), cp932("銀行\r\n郵便\r\n証券\r\n"));
    }

    void firstRunShowsTheCashMonthWithRunningBalances() {
        // No balance file is written, and that is what makes this a first run. The balances have
        // to come from the rows: 5000, then 5000 - 1500 = 3500, then 3500 + 20000 = 23500.
        write(QStringLiteral("G009603.d20"),
              cp932("\"0301繰越\",1, 5000\r\n\"0312パン\",3,1500\r\n\"0325給料\",1,20000\r\n"));
        // Declared before the window in these tests, so that the session outlives the window that
        // uses it.
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        const auto window = start(session);
        QVERIFY(window);

        QCOMPARE(window->windowTitle(), QStringLiteral("ＭＯＺＵＲＡ　VER1.1　"));
        QCOMPARE(window->Label11->text(), QStringLiteral("96/03/15 (金)"));
        QCOMPARE(window->nen->text(), QStringLiteral("96"));
        QCOMPARE(window->gatu->text(), QStringLiteral("03"));
        QCOMPARE(window->nichi->text(), QStringLiteral("15"));
        QCOMPARE(window->Combo2->currentText(), QStringLiteral("現金"));

        auto* grid = support::control<ui::Grid>(window.get(), "Grid1");
        QCOMPARE(grid->rows(), 4);
        // The newest row comes first while the balance runs from the oldest up. Code 1 puts an
        // amount under 収 入 and code 3 under 支 出. The computed balances have a leading space; the
        // amounts have none, even where the file does.
        const QStringList expected[] = {
            {QStringLiteral("日 品目"), QStringLiteral("  支 出"), QStringLiteral("  項 目"),
             QStringLiteral("  収 入"), QStringLiteral("  残 高")},
            {QStringLiteral("25給料"),
             {},
             QStringLiteral("1"),
             QStringLiteral("20000"),
             QStringLiteral(" 23500")},
            {QStringLiteral("12パン"),
             QStringLiteral("1500"),
             QStringLiteral("3"),
             {},
             QStringLiteral(" 3500")},
            {QStringLiteral("01繰越"),
             {},
             QStringLiteral("1"),
             QStringLiteral("5000"),
             QStringLiteral(" 5000")},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) QCOMPARE(grid->text(r, c), expected[r][c]);
        QCOMPARE(support::control<QLineEdit>(window.get(), "zandaka")->text(),
                 QStringLiteral("23500"));

        // The first run made every balance file; the reload of today's month rewrote Z00.
        QCOMPARE(read(QStringLiteral("Z00")), QByteArray("23500\r\n"));
        // Account numbers follow the list, with 00 for cash, so the three names give Z01 to Z03.
        // They start at 0, and the carry-over below is made from that.
        for (const char* name : {"Z01", "Z02", "Z03"})
            QCOMPARE(read(QString::fromLatin1(name)), QByteArray(" 0 \r\n"));
        // The cash file existed, so no new month began; the accounts still got their month.
        QCOMPARE(read(QStringLiteral("G019603.d20")), cp932("\"0301繰越\",1, 0\r\n"));
    }

    // The pictures built in are the installed SVG at the sizes title bars and task bars draw:
    // 16, 32 and 64 pixels, drawn as the SVG icon engine draws them.
    void windowIconIsTheInstalledSvgAtTheWindowSystemsSizes() {
        support::WindowBook opened(files_, data_->prefix());
        const auto window = start(opened.session);
        QVERIFY(window);
        const QIcon icon = window->windowIcon();
        // The exact list is compared, so an extra or a missing size fails as well.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
        const QIcon svg(QStringLiteral(MOZURA_ICON_SVG));
        for (int size : {16, 32, 64}) {
            // Both pictures are brought to the same pixel format, so that the comparison is about
            // their pixels and not about how they are stored.
            const auto image = [size](const QIcon& drawn) {
                return drawn.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            };
            QCOMPARE(image(icon), image(svg));
        }
    }

    // The boxes that start empty take their Japanese fonts once the window is up.
    void everyBoxHasItsFontOnceTheWindowIsUp() {
        support::WindowBook opened(files_, data_->prefix());
        const auto window = start(opened.session);
        QVERIFY(window);
        const struct {
            const char* control;
            qreal points;
        } fonts[] = {{"Text3", 12}, {"Combo1", 13.5}, {"Text4", 12},
                     {"List1", 12}, {"Label1", 18},   {"Grid1", 9.75}};
        for (const auto& [control, points] : fonts) {
            const QFont font = support::control<QWidget>(window.get(), control)->font();
            QCOMPARE(font.pointSizeF(), points);
            // QFont repeats the family that was asked for, while QFontInfo gives the one really in
            // use. This fails when the system has replaced the font with another.
            QVERIFY2(QFontInfo(font).family().startsWith(QStringLiteral("IPA")), control);
        }
    }

    // A key in the account box shows the rows as the reload does and writes nothing.
    void aKeyInTheAccountBoxShowsTheLedgerAndWritesNothing() {
        write(QStringLiteral("G009603.d20"),
              cp932("\"0301繰越\",1, 5000\r\n\"0312パン\",3,1500\r\n\"0325給料\",1,20000\r\n"));
        support::WindowBook opened(files_, data_->prefix());
        const auto window = start(opened.session);
        QVERIFY(window);
        auto* grid = support::control<ui::Grid>(window.get(), "Grid1");
        // Keeps the rows as the reload at start-up drew them, to compare with what the key draws.
        std::vector<QStringList> shown;
        for (int r = 0; r < grid->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < 5; ++c) row.append(grid->text(r, c));
            shown.push_back(row);
        }
        // A balance file out of step would be rewritten by a reload; the key leaves it.
        write(QStringLiteral("Z00"), " 1 \r\n");
        const auto before = data_->files();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_A}) {
            // Replaces the body with a single dummy row, so that finding four rows afterwards
            // proves that the key redrew the grid.
            grid->setBody({{QStringLiteral("x")}});
            QTest::keyClick(window->Combo2, key);
            QVERIFY(window->isVisible());  // Escape does not close the main window
            QCOMPARE(grid->rows(), 4);
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c) QCOMPARE(grid->text(r, c), shown[size_t(r)][c]);
            QCOMPARE(data_->files(), before);
        }
        QCOMPARE(grid->text(1, 3), QStringLiteral("20000"));  // the salary under 収入
    }

    // The interrupted command is rolled back before the window shows the book; the leftover
    // of an interrupted write goes once the first frame is on the screen.
    void startUpRecoversTheBookAndRemovesLeftoversAfterTheFirstFrame() {
        const QByteArray before = cp932("\"0301繰越\",1, 5000\r\n");
        write(QStringLiteral("G009603.d20"), before + cp932("\"0312パン\",3,1500\r\n"));
        write(QStringLiteral("Z00"), " 3500 \r\n");
        // The journal holds the bytes the two files had before the interrupted command. Rolling
        // back means writing them again: the パン row goes and the balance returns from 3500 to
        // 5000.
        write(QStringLiteral("mozura.jnl"),
              store::journalBytes({{"96", "03"},
                                   {},
                                   {{QStringLiteral("G009603.d20"), before},
                                    {QStringLiteral("Z00"), QByteArray(" 5000 \r\n")}}}));
        write(QStringLiteral(".mozura-Ab12Cd"), "half");
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        // Made directly, because the state between construction and the first frame is what is
        // checked here. The files are already restored and the journal removed before the window
        // is shown.
        app::Form1 window(session);
        QCOMPARE(read(QStringLiteral("G009603.d20")), before);
        QVERIFY(!QFile::exists(data(QStringLiteral("mozura.jnl"))));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The leftover is removed some time after the frame appears, so this waits for it instead
        // of looking once.
        QTRY_VERIFY(!QFile::exists(data(QStringLiteral(".mozura-Ab12Cd"))));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(support::control<QLineEdit>(&window, "zandaka")->text(), QStringLiteral("5000"));
    }

    void newMonthCreatesFilesAndTheAccountBoxSwitchesAccounts() {
        // With a balance file for cash this is not a first run but the first start in a new month.
        // Accounts 00 and 01 have a balance and no March file, 02 has both, and 03 has neither.
        write(QStringLiteral("Z00"), " 700 \r\n");
        write(QStringLiteral("Z01"), " 1200 \r\n");
        write(QStringLiteral("G029603.d20"), cp932("\"0302預け入れ\",1,50\r\n"));
        write(QStringLiteral("Z02"), " 50 \r\n");
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        const auto window = start(session);
        QVERIFY(window);

        // The balance of 700 becomes the carry-over on the first of the month.
        QCOMPARE(read(QStringLiteral("G009603.d20")), cp932("\"0301繰越\",1, 700\r\n"));
        QCOMPARE(read(QStringLiteral("G019603.d20")), cp932("\"0301繰越\",1, 1200\r\n"));
        // An existing month is left as it is, even though it has no carry-over row.
        QCOMPARE(read(QStringLiteral("G029603.d20")), cp932("\"0302預け入れ\",1,50\r\n"));
        // Without a balance there is nothing to carry over, so account 03 gets no month file
        // although the list names it.
        QCOMPARE(read(QStringLiteral("G039603.d20")), QByteArray("(missing)"));

        window->accountListDropDown();
        // Cash comes first and the three named accounts follow, so the index in the box is also
        // the account number.
        QCOMPARE(window->Combo2->count(), 4);
        QCOMPARE(window->Combo2->itemText(1), QStringLiteral("銀行"));
        window->Combo2->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the user's choice has to be signalled by
        // hand.
        emit window->Combo2->activated(1);
        QCOMPARE(window->Grid1->text(1, 0), QStringLiteral("01繰越"));
        QCOMPARE(window->zandaka->text(), QStringLiteral("1200"));

        // Another month of the same account is shown without touching its balance file.
        window->gatu->setText(QStringLiteral("02"));
        window->ledgerReload();
        QCOMPARE(window->Grid1->text(1, 0), QStringLiteral("dataなし"));
        QCOMPARE(window->Grid1->rows(), 2);
        // The text was rewritten without its spaces when March was shown. February has no rows,
        // and a reload that stored its balance would have changed the 1200.
        QCOMPARE(read(QStringLiteral("Z01")), QByteArray("1200\r\n"));
    }

    // The box never names an account other than the one shown.
    void reopenedAccountListKeepsTheShownAccount() {
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        const auto window = start(session);
        QVERIFY(window);
        window->accountListDropDown();
        QCOMPARE(window->currentAccount(), QStringLiteral("00"));
        window->Combo2->setCurrentIndex(2);
        emit window->Combo2->activated(2);
        window->accountListDropDown();
        // Opening the list fills the box again, which could easily drop the choice; it has to be
        // found again by name.
        QCOMPARE(window->Combo2->currentText(), QStringLiteral("郵便"));
        QCOMPARE(window->currentAccount(), QStringLiteral("02"));

        // 郵便 is no longer in the list and 信金 has taken its place at index 2. Keeping the index
        // would show one account's rows under another's name, so the box goes empty instead.
        write(QStringLiteral("口座名.dat"), cp932("銀行\r\n信金\r\n"));
        window->accountListDropDown();
        QCOMPARE(window->Combo2->count(), 3);
        QCOMPARE(window->Combo2->currentText(), QString());
        QCOMPARE(window->currentAccount(), QString());
    }

    void missingAccountListIsPrintedOnTheBackground() {
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        const auto window = start(session);
        QVERIFY(window);
        // Removed after start-up, so the failure comes from opening the list and not from
        // starting.
        QFile::remove(data(QStringLiteral("口座名.dat")));
        window->accountListDropDown();
        // The second opening prints another line below the first, and the box stays empty, without
        // even the cash entry.
        window->accountListDropDown();
        QCOMPARE(window->Combo2->count(), 0);
        QCOMPARE(window->canvas()->printedTexts(),
                 QStringList({QStringLiteral("口座名.datがありません"),
                              QStringLiteral("口座名.datがありません")}));
    }

    void graphScaleDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("confirmed writes the typed text") << "200" << true << QByteArray("200\r\n");
        QTest::newRow("full-width digits written as ascii")
            << "２００" << true << QByteArray("200\r\n");
        QTest::newRow("cancelled leaves the file") << "200" << false << QByteArray("150\r\n");
    }

    void graphScaleDialog() {
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QByteArray, file);
        // Read at start-up, so it must be written before the book is opened. It is also the value
        // the dialog proposes.
        write(QStringLiteral("G倍率.dat"), "150\r\n");
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        const auto window = start(session);
        QVERIFY(window);
        QCOMPARE(session.graphScale, QStringLiteral("150"));
        QCOMPARE(session.graphScalePercent, 150.0);

        support::InputShown shown;
        // The answer has to be arranged before the action is triggered, since the dialog holds up
        // trigger() until it is closed.
        support::answerNextInput(typed, &shown, confirm);
        window->bairitu->trigger();
        QCOMPARE(shown.proposed, QStringLiteral("150"));
        QCOMPARE(read(QStringLiteral("G倍率.dat")), file);
        // The session keeps the scale as text and as a number. Both must change together on
        // confirming and stay at 150 on cancelling.
        QCOMPARE(session.graphScale, confirm ? QStringLiteral("200") : QStringLiteral("150"));
        QCOMPARE(session.graphScalePercent, confirm ? 200.0 : 150.0);
    }

    // The start-up check follows the first frame, but comes before any input the user gives.
    void startUpCheckReportsBeforeTheFirstInput() {
        // February ends at 100 but March carries over 70. The balance file already has the 100
        // that the right carry-over would give, so a single mismatch is reported.
        write(QStringLiteral("Z00"), " 100 \r\n");
        write(QStringLiteral("G009602.d20"), cp932("\"0201繰越\",1, 100\r\n"));
        write(QStringLiteral("G009603.d20"), cp932("\"0301繰越\",1, 70\r\n"));
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        app::Form1 window(session);
        auto* message = support::control<QLabel>(&window, "Label12");
        QVERIFY2(message, "Label12");
        // Construction alone must not report anything; the check is still waiting at this point.
        QCOMPARE(message->text(), QString());
        // The window is never shown here, so no first frame can start the check. The key has to
        // bring it on before it is handled itself.
        QTest::keyClick(support::control<QLineEdit>(&window, "Text2"), Qt::Key_1);
        QCOMPARE(message->text(),
                 QStringLiteral("繰越が合いません（口座00 9603）。設定の「繰越の修復」で直せます"));
    }

    void staleChainIsReportedAndRepairedOnlyWhenConfirmed_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("はい") << true;
        QTest::newRow("いいえ") << false;
    }
    void staleChainIsReportedAndRepairedOnlyWhenConfirmed() {
        QFETCH(bool, confirm);
        // The 900 does not survive start-up. Showing March stores 70 - 20 = 50, so the check finds
        // two mismatches, the carry-over and the balance file, and the message says one more than
        // the one it names.
        write(QStringLiteral("Z00"), " 900 \r\n");
        write(QStringLiteral("G009602.d20"), cp932("\"0201繰越\",1, 100\r\n"));
        const QByteArray stale = cp932("\"0301繰越\",1, 70\r\n\"0312パン\",3,20\r\n");
        write(QStringLiteral("G009603.d20"), stale);
        support::WindowBook opened(files_, data_->prefix());
        app::Session& session = opened.session;
        const auto window = start(session);
        QVERIFY(window);
        QCOMPARE(support::control<QLabel>(window.get(), "Label12")->text(),
                 QStringLiteral(
                     "繰越が合いません（口座00 9603ほか1件）。設定の「繰越の修復」で直せます"));
        // Start-up reports the break but must leave the ledger alone; repairing is left to the
        // command.
        QCOMPARE(read(QStringLiteral("G009603.d20")), stale);

        QString question;
        // The question is modal and blocks trigger() below, so the click is queued first and runs
        // inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY2(box && box->objectName() == u"yesNoDialog", "yesNoDialog");
            question = box->text();
            box->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        window->mnushufuku->trigger();
        // The question must name both changes before anything is written: the carry-over from 70
        // to 100, the end of February, and the balance from 50 to 100 - 20 = 80.
        QVERIFY(question.contains(QStringLiteral("口座00 9603 繰越 70 → 100")));
        // Showing today's month at start-up wrote its balance as shown.
        QVERIFY2(question.contains(QStringLiteral("口座00 9603 残高ファイル 50 → 80")),
                 qPrintable(question));
        // Repairing changes the carry-over amount and nothing else in the file; いいえ leaves both
        // files as start-up left them.
        QCOMPARE(read(QStringLiteral("G009603.d20")),
                 confirm ? cp932("\"0301繰越\",1, 100\r\n\"0312パン\",3,20\r\n") : stale);
        QCOMPARE(read(QStringLiteral("Z00")),
                 confirm ? QByteArray("80\r\n") : QByteArray("50\r\n"));
        if (confirm) QCOMPARE(window->Label12->text(), QStringLiteral("繰越と残高を直しました"));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_tests.moc"
