/*
 * Runs the main window's dialogs for opening balances, adjustments and recurring entries on a
 * small book and checks the files they leave. A dialog opened modally blocks the call that opened
 * it, so a test first creates an OnModal, YesNoAnswer or InputDialogAnswers object and then
 * triggers the action. The handler works inside the dialog's event loop, and the files and the
 * main window are checked after that. The clock is set by hand, because it decides which entries
 * are due and which month's files are written.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/form1.h"
#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/input_dialogs.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/grid.h"

namespace {

// While it lives, the first modal window of that object name that opens is handed to the
// handler once.
class OnModal {
public:
    // A timer looks for the window every 5 ms, because it also runs in the event loop of a modal
    // dialog while the test itself is blocked. Destroying the object stops the timer, so a later
    // dialog of the same name is left alone.
    OnModal(const QString& name, std::function<void(QWidget*)> handle)
        : name_(name), handle_(std::move(handle)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (handled_ || !modal || modal->objectName() != name_) return;
            // Set before the handler is called: a handler may run events itself, as one below does
            // with qWait, and the timer would otherwise hand it the same window again.
            handled_ = true;
            handle_(modal);
        });
        poll_.start(5);
    }
    bool handled() const { return handled_; }

private:
    QString name_;
    std::function<void(QWidget*)> handle_;
    bool handled_ = false;
    QTimer poll_;
};

// Answers the yes/no question and keeps its text.
struct YesNoAnswer {
    // The text is copied before the click, since the click ends the dialog. The cast relies on the
    // object name yesNoDialog being used for a message box.
    explicit YesNoAnswer(QMessageBox::StandardButton answer)
        : on(QStringLiteral("yesNoDialog"), [this, answer](QWidget* box) {
              question = static_cast<QMessageBox*>(box)->text();
              static_cast<QMessageBox*>(box)->button(answer)->click();
          }) {}
    // Declared before the watcher that writes to it, so it exists before the timer starts and
    // outlives it.
    QString question;
    OnModal on;
};

// One income line, 項目2 to 項目13 and three fixed names make 16 lines, and the line number is the
// category's code. Hence 14 for 雑費, 15 for a transfer out and 16 for a transfer in, as the tests
// below expect.
QString categories() {
    QString text = QStringLiteral("収入,給料\r\n");
    for (int code = 2; code <= 13; ++code) text += QStringLiteral("項目%1\r\n").arg(code);
    return text + QStringLiteral("雑費\r\n口座へ移動\r\n口座から移動\r\n");
}

}  // namespace

// The dialogs of the opening balance, the adjustment and the recurring entries, on a book of
// cash (5000 brought into December 2026, 3000 now) and 銀行.
class SettingsDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newAccountIsAskedItsBalance();
    void adjustmentBooksTheDifference();
    void recurringTableSavesCheckedRows();
    void dueEntriesAreOfferedOnceADayAndTakenBackAsOne();
    void noOfferOverTheOpenTable();

private:
    // Not part of init, so that a test can write 定期.dat and set up its answers first: the question
    // about due entries comes at the start.
    void start() { main_ = support::startForm1(session_->session); }
    template <typename T>
    T* find(const char* name) const {
        return support::control<T>(main_.get(), name);
    }

    std::unique_ptr<support::WindowDataDir> data_;
    store::PosixFileSystem fs_;
    std::unique_ptr<support::WindowBook> session_;
    std::unique_ptr<app::Form1> main_;
};

// The figures agree with each other: cash starts the month with 5000, spends 2000 on 米 and has the
// 3000 that Z00 holds. The files are written before the book is opened on them.
void SettingsDialogsTest::init() {
    text::clock().set(QDate(2026, 12, 20));
    data_ = std::make_unique<support::WindowDataDir>();
    data_->writeText("口座名.dat", "銀行\r\n");
    data_->writeText("menuna.dat", categories());
    data_->writeText("G002612.d20", "\"1201繰越\",1, 5000\r\n\"1205米\",2,2000\r\n");
    data_->writeText("Z00", " 3000 \r\n");
    data_->writeText("G012612.d20", "\"1201繰越\",1, 0\r\n");
    data_->writeText("Z01", " 0 \r\n");
    session_ = std::make_unique<support::WindowBook>(fs_, data_->prefix());
}

// The window uses the session and the session uses the files, so they go in that order. Resetting
// the session also gives up its lock on the book.
void SettingsDialogsTest::cleanup() {
    main_.reset();
    session_.reset();
    data_.reset();
}

void SettingsDialogsTest::newAccountIsAskedItsBalance() {
    start();
    QVERIFY(main_);
    // The first answer cannot be read and must leave no trace. The second mixes full-width digits
    // with a product, 1000 times 3, and is booked as 3000.
    for (const char* typed : {"1,5", "１０００*3"}) {
        find<QAction>("kozahen")->trigger();
        QWidget* form3 = nullptr;
        // The window is looked up again at each try, until the active one is Form3.
        QTRY_VERIFY((form3 = QApplication::activeWindow()) && form3->objectName() == "Form3");
        support::control<QPlainTextEdit>(form3, "Text1")->setPlainText("銀行\n郵便\n");
        // In place before the click, because the click opens the input dialog and does not return
        // until it is answered.
        const support::InputDialogAnswers answer({QString::fromUtf8(typed)});
        QTest::mouseClick(support::control<QPushButton>(form3, "Command2"), Qt::LeftButton);
        QCOMPARE(answer.prompts(), QStringList{"口座「郵便」（02番）の今の残高を入力してください"});
        if (QByteArray(typed) == "1,5") {
            // Not read: nothing saved, and the editor stays open with the reason.
            QCOMPARE(support::control<QLabel>(form3, "Label1")->text(),
                     QString("値段の「,5」は読めませんでした"));
            QCOMPARE(data_->read("Z02"), QByteArray("(missing)"));
            form3->close();
            // The next round triggers the same action, so it waits until the main window is active
            // again.
            QTRY_VERIFY(QApplication::activeWindow() == main_.get());
            continue;
        }
        QTRY_VERIFY(QApplication::activeWindow() == main_.get());
    }
    // The opening balance is booked as the carry-over entry of the current month and also stands
    // in the account's balance file; the two must agree.
    QCOMPARE(data_->readText("G022612.d20"), QString("\"1201繰越\",1, 3000\r\n"));
    QCOMPARE(data_->read("Z02"), QByteArray(" 3000 \r\n"));
}

void SettingsDialogsTest::adjustmentBooksTheDifference() {
    start();
    QVERIFY(main_);
    QString shown;
    QString message;
    const OnModal adjust("Zanchosei", [&](QWidget* dialog) {
        auto* account = support::control<QComboBox>(dialog, "Combo1");
        QCOMPARE(account->count(), 2);
        account->setCurrentIndex(0);
        shown = support::control<QLabel>(dialog, "Label2")->text();
        support::control<QLineEdit>(dialog, "Text1")->setText("２５００");
        QTest::mouseClick(support::control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        // Read before Command2 closes the dialog, while the label still exists.
        message = support::control<QLabel>(dialog, "Label1")->text();
        QTest::mouseClick(support::control<QPushButton>(dialog, "Command2"), Qt::LeftButton);
    });
    find<QAction>("mnuchosei")->trigger();
    QVERIFY(adjust.handled());
    QCOMPARE(shown, QString("帳簿の残高 3000"));
    QCOMPARE(message, QString("残高調整 -500 を記入しました（残高 2500）"));
    // From 3000 to 2500 is a difference of -500, booked as an expense in category 14 on the pinned
    // day, 20 December.
    QCOMPARE(data_->readText("G002612.d20"),
             QString("\"1201繰越\",1, 5000\r\n\"1205米\",2,2000\r\n\"1220残高調整\",14, 500\r\n"));
    // The open main window has to show the new balance without being started again.
    QCOMPARE(find<QLineEdit>("zandaka")->text(), QString("2500"));
}

void SettingsDialogsTest::recurringTableSavesCheckedRows() {
    start();
    QVERIFY(main_);
    // Writes into the last row, from the left, and leaves the columns beyond the given cells as
    // they are. The first call passes four cells, so 現金 and 2612 stay as the new row brought them.
    const auto fill = [](QTableWidget* table, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column)
            table->item(table->rowCount() - 1, column)->setText(cells[column]);
    };
    QString refused;
    const OnModal edit("Teiki", [&](QWidget* dialog) {
        auto* table = support::control<QTableWidget>(dialog, "Table1");
        auto* add = support::control<QPushButton>(dialog, "Command1");
        auto* save = support::control<QPushButton>(dialog, "Command3");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(table->item(0, 4)->text(), QString("現金"));
        QCOMPARE(table->item(0, 6)->text(), QString("2612"));
        fill(table, {"25", "4", "家賃", "80000"});
        QTest::mouseClick(add, Qt::LeftButton);
        // A transfer in category 15 with its other account left empty: the save is refused, the
        // dialog stays open and the message names row 2.
        fill(table, {"31", "15", "積立", "10000", "現金", ""});
        QTest::mouseClick(save, Qt::LeftButton);
        refused = support::control<QLabel>(dialog, "Label1")->text();
        fill(table, {"31", "15", "積立", "10000", "現金", "銀行"});
        // Nothing here closes the dialog. The accepted save has to do it, or trigger() below would
        // not return.
        QTest::mouseClick(save, Qt::LeftButton);
    });
    find<QAction>("mnuteiki")->trigger();
    QVERIFY(edit.handled());
    QCOMPARE(refused, QString("2行目: 振替には相手の口座を指定してください"));
    // Accounts are saved by number, 00 for 現金 and 01 for 銀行. The 家賃 row is no transfer and leaves
    // the second account empty.
    QCOMPARE(data_->readText("定期.dat"), QString("25,4,\"家賃\",80000,00,,2612,,\r\n"
                                                  "31,15,\"積立\",10000,00,01,2612,,\r\n"));
}

// The question at start, いいえ, asked again the next start; はい books them all as one step.
void SettingsDialogsTest::dueEntriesAreOfferedOnceADayAndTakenBackAsOne() {
    // On 20 December the 家賃 of the 15th, running from 2611, is due for November and December. The
    // 積立 of the 31st is not due yet, so the question speaks of 2 entries.
    const QString list(
        "15,4,\"家賃\",1000,00,,2611,,\r\n"
        "31,15,\"積立\",500,00,01,2612,,\r\n");
    data_->writeText("定期.dat", list);
    QMap<QString, QByteArray> before;
    {
        const YesNoAnswer no(QMessageBox::No);
        start();
        QVERIFY(main_);
        QTRY_VERIFY(no.on.handled());
        QCOMPARE(no.question,
                 QString("今月の定期の記入 2 件を記入しますか\n\n26/11/15 家賃 1000 現金\n"
                         "26/12/15 家賃 1000 現金"));
        // The main window writes the balance it shows; the book is as it was.
        before = data_->files();
        // いいえ must not mark the entries as booked, otherwise the next start would not offer them
        // again.
        QCOMPARE(data_->readText("定期.dat"), list);
        QCOMPARE(data_->readText("G002612.d20"),
                 QString("\"1201繰越\",1, 5000\r\n\"1205米\",2,2000\r\n"));
    }
    main_.reset();
    // A run ends, with its lock, before the next one starts.
    session_.reset();
    session_ = std::make_unique<support::WindowBook>(fs_, data_->prefix());
    {
        const YesNoAnswer yes(QMessageBox::Yes);
        start();
        QVERIFY(main_);
        QTRY_VERIFY(yes.on.handled());
        QTRY_COMPARE(find<QLabel>("Label12")->text(), QString("定期の記入 2 件を記入しました"));
    }
    // The last field now holds 2612, the latest month booked for 家賃. It stays empty for 積立, which
    // has not been booked.
    QCOMPARE(data_->readText("定期.dat"), QString("15,4,\"家賃\",1000,00,,2611,,2612\r\n"
                                                  "31,15,\"積立\",500,00,01,2612,,\r\n"));
    QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("15家賃"));
    // Two entries of 1000 off 3000 leave 1000, the November one included.
    QCOMPARE(find<QLineEdit>("zandaka")->text(), QString("1000"));

    // A new day with the window left open: the transfer on the 31st is due.
    text::clock().set(QDate(2026, 12, 31));
    {
        const YesNoAnswer yes(QMessageBox::Yes);
        // The offer comes when the main window becomes active. Another window takes the activation
        // first, so that activateWindow() below is a real change.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &other);
        main_->activateWindow();
        QTRY_VERIFY(yes.on.handled());
        QVERIFY(yes.question.endsWith("26/12/31 積立 500 現金→銀行"));
    }
    // The receiving side of the transfer: category 16 in the file of 銀行, with the account the
    // money came from added to the name.
    QTRY_COMPARE(data_->readText("G012612.d20"),
                 QString("\"1201繰越\",1, 0\r\n\"1231積立<現金\",16, 500\r\n"));

    // Steps are undone from the latest back: first the single transfer, then the two entries that
    // were booked together.
    find<QAction>("mnumodosu")->trigger();
    QCOMPARE(find<QLabel>("Label12")->text(), QString("定期の記入 1 件を取り消しました"));
    find<QAction>("mnumodosu")->trigger();
    QCOMPARE(find<QLabel>("Label12")->text(), QString("定期の記入 2 件を取り消しました"));
    // The files match byte for byte, so undoing has also cleared the booked month in 定期.dat.
    QCOMPARE(data_->files(), before);
}

// The table saved after a booking would forget it: the question waits until the table is closed.
void SettingsDialogsTest::noOfferOverTheOpenTable() {
    const QString list("15,4,\"家賃\",1000,00,,2612,,\r\n");
    data_->writeText("定期.dat", list);
    {
        const YesNoAnswer no(QMessageBox::No);
        start();
        QVERIFY(main_);
        QTRY_VERIFY(no.on.handled());
    }
    // The offer of the 20th was used up by いいえ above. A new day makes the entry due for an offer
    // again.
    text::clock().set(QDate(2026, 12, 21));
    bool booked = false;
    const OnModal table("Teiki", [&](QWidget* dialog) {
        // Asks for the offer while the table is open. A question coming up within the 20 ms would
        // be answered はい by the watcher below, and the booking would show as a change in 定期.dat.
        main_->offerRecurring();
        QTest::qWait(20);
        booked = data_->readText("定期.dat") != list;
        dialog->close();
    });
    // Created before the trigger, so it is already watching while the table is open as well as
    // after it has closed.
    const YesNoAnswer yes(QMessageBox::Yes);
    find<QAction>("mnuteiki")->trigger();
    QVERIFY(table.handled());
    QVERIFY(!booked);
    // No further call is made here: closing the table has to bring the postponed question by
    // itself.
    QTRY_VERIFY(yes.on.handled());
    QTRY_COMPARE(data_->readText("定期.dat"), QString("15,4,\"家賃\",1000,00,,2612,,2612\r\n"));
}

QTEST_MAIN(SettingsDialogsTest)
#include "settings_dialogs_tests.moc"
