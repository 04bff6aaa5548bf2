/*
 * Drives the entry form of the main window with simulated keys, clicks and input-method text, then
 * checks the fields, the grid, the message line and the files in the data directory. Before each
 * test init fixes the clock at 15 March 1996, writes a small book and opens the form on it, so the
 * tests share the same three cash rows; cleanup takes this down in reverse. Controls are reached
 * by object name through find, and results are read back through read and snapshot. A slot ending
 * in _data supplies rows to the slot of the same name, which picks them up by column name. A
 * refusal is recognised by a message or a beep together with unchanged files.
 */
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <utility>

#include "support/controls.h"
#include "support/faulty_file_system.h"
#include "support/grid_picture.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/beep.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"

namespace {

// The cash rows of March 1996: a quoted head of month, day and item, then the category code and
// the amount. The grid lists them from last to first, so 25貯金 is grid row 1, 05米 row 2 and 01繰越
// row 3. They balance to 5000 - 2000 - 1000 = 2000, which the registering test builds on.
const char* const kCash =
    "\"0301繰越\",1, 5000\r\n\"0305米\",3,2000\r\n\"0325貯金>銀行\",15,1000\r\n";

// Builds the category file with one line per code, the name first and its items after it. The line
// order matters: code 3 is the third line, 食費, found at index 2 once the text is split.
QString menuna() {
    QStringList lines{"収入,給料", "外食,昼食", "食費,米,パン,肉"};
    // Codes 4 to 14 are fillers without items. These 11 lines plus the 3 above and the 2 below
    // make 16, which puts 振替先 at code 15 and 振替元 at code 16.
    for (int code = 4; code <= 14; ++code) lines.append(QString("支出%1,").arg(code));
    lines << "振替先,振替"
          << "振替元,振替";
    return lines.join("\r\n") + "\r\n";
}

}  // namespace

// The members are rebuilt for each test except the file system, which lives as long as the test
// object. Anything a test installs in it therefore has to be taken out again.
class Form1EntryTests : public QObject {
    Q_OBJECT

private:
    template <typename T>
    T* find(const char* name) const {
        return support::control<T>(form.get(), name);
    }
    QString read(const QString& name) const { return data->readText(name); }
    QMap<QString, QByteArray> snapshot() const { return data->files(); }
    // The list opens (and is filled), then the user picks the entry.
    void chooseCategory(int position) {
        // The position counts from 0 while the codes count from 1, so position 2 chooses code 3.
        auto* box = find<ui::DropDownCombo>("Combo1");
        // The entries are loaded when the list opens, so without this step there might be nothing
        // at the wanted position to select.
        box->showPopup();
        box->hidePopup();
        box->setCurrentIndex(position);
        // Changing the index from code does not emit activated in Qt; the signal stands for the
        // user's pick and has to be sent by hand.
        emit box->activated(position);
    }
    // Text committed by the input method, as Japanese text arrives with it on.
    void commit(const char* name, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        // The event goes straight to the named field whether it has the focus or not, and it has
        // been handled by the time this returns, so the caller can compare the field at once.
        QApplication::sendEvent(find<QLineEdit>(name), &event);
    }
    // The centre of the row's first cell, used as a position in the grid's viewport; the clicks
    // are sent to viewport() and not to the grid itself.
    QPoint cellCentre(int row) const { return find<ui::Grid>("Grid1")->cellRect(row, 0).center(); }
    // Rectangles of list items are in viewport coordinates too. The item must exist, so the list
    // has to be filled before this is called.
    QPoint itemCentre(int row) const {
        return find<QListWidget>("List1")
            ->visualItemRect(find<QListWidget>("List1")->item(row))
            .center();
    }

    // The order of these members follows their use: the book works on the directory and the file
    // system, and the form works on the session inside the book.
    std::unique_ptr<support::WindowDataDir> data;
    support::FaultyFileSystem files;
    std::unique_ptr<support::WindowBook> book;
    std::unique_ptr<app::Form1> form;

private slots:
    void init() {
        // The clock has to be set before the form is made, because the form takes its starting
        // date from it. The date decides that G009603.d20 is the month on show, which tests that
        // leave year and month alone rely on.
        text::clock().set(QDate(1996, 3, 15));
        data = std::make_unique<support::WindowDataDir>();
        // This balance does not agree with the 2000 the rows below add up to. A result computed
        // from the rows can thus be told from one computed from this file.
        data->writeText("Z00", " 4000 \r\n");
        data->writeText("口座名.dat", "銀行\r\n");
        data->writeText("menuna.dat", menuna());
        data->writeText("G009603.d20", kCash);
        book = std::make_unique<support::WindowBook>(files, data->prefix());
        form = support::startForm1(book->session);
        QVERIFY(form);
    }
    void cleanup() {
        // The form goes first because it uses the session owned by the book, and the directory
        // goes last because the book's files are in it.
        form.reset();
        book.reset();
        data.reset();
    }

    // Results carry a leading space where a sign would stand, as in " 500". Multiplication comes
    // before addition: 100*3+200 is 300 + 200 = 500. A star with nothing after it makes the
    // product 0 instead of leaving 100.
    void priceIsEvaluatedWhenTheFieldIsLeft_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sum of products") << "100*3+200"
                                         << " 500";
        QTest::newRow("decimal product") << "1.1*3"
                                         << " 3.3";
        QTest::newRow("trailing star") << "100*"
                                       << " 0";
    }
    void priceIsEvaluatedWhenTheFieldIsLeft() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        find<QLineEdit>("Text2")->setFocus();
        QTest::keyClicks(find<QLineEdit>("Text2"), typed);
        // Moving the focus to another field is what starts the evaluation; until then Text2 holds
        // the text as typed.
        find<QLineEdit>("nichi")->setFocus();
        QCOMPARE(find<QLineEdit>("Text2")->text(), shown);
    }

    // Registers through the keyboard while the price still has the focus, so the expression must
    // be evaluated on the way: 500*3 is booked as 1500.
    void altRRegistersAndTheGridShowsTheEntry() {
        find<QLineEdit>("nichi")->setText("12");
        find<QLineEdit>("Text3")->setText("3");
        find<QLineEdit>("Text4")->setText("パン");
        find<QLineEdit>("Text2")->setFocus();
        QTest::keyClicks(find<QLineEdit>("Text2"), "500*3");
        QTest::keyClick(form.get(), Qt::Key_R, Qt::AltModifier);
        // The effect of the shortcut may arrive after the key event returns, so this comparison
        // polls. The ones below rely on it having passed.
        QTRY_COMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("12パン"));
        // The grid shows the amount without the leading space that the evaluated price keeps in
        // the file.
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 1), QString("1500"));
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString());
        // The balance comes from the rows: 2000 before, less 1500, gives 500. Had it been taken
        // from the 4000 that init wrote to Z00, it would be 2500.
        QCOMPARE(find<QLineEdit>("zandaka")->text(), QString("500"));
        QCOMPARE(read("G009603.d20"), QString(kCash) + "\"0312パン\",3, 1500\r\n");
        QCOMPARE(read("Z00"), QString("500\r\n"));
    }

    // Covers the two ways full-width digits can arrive, as input-method text and as key events,
    // and follows them to the ledger row, which must hold plain ASCII digits.
    void fullWidthDigitsAreTypedAndRegisteredAsAscii() {
        find<QLineEdit>("nen")->setText("95");
        find<QLineEdit>("nen")->setFocus();
        // The year field is full with "95", so the first digit starts it afresh as "9" and the
        // second completes "96".
        commit("nen", "９");
        commit("nen", "６");
        QCOMPARE(find<QLineEdit>("nen")->text(), QString("96"));
        find<QLineEdit>("gatu")->setText("01");
        // The month field shifts digits in one at a time: "01" becomes "10" after the 0 and "03"
        // after the 3.
        commit("gatu", "０３");
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("03"));
        find<QLineEdit>("nichi")->setText("05");
        // Here the digit is carried as the text of a key event with no known key code, so a filter
        // looking at key codes alone would miss it.
        for (const QString digit : {"１", "２"})
            QTest::sendKeyEvent(QTest::Click, find<QLineEdit>("nichi"), Qt::Key_unknown, digit,
                                Qt::NoModifier);
        QCOMPARE(find<QLineEdit>("nichi")->text(), QString("12"));
        find<QLineEdit>("Text3")->clear();
        commit("Text3", "３");
        find<QLineEdit>("Text4")->setText("パン");
        find<QLineEdit>("Text2")->setFocus();
        // Operators are full-width as well. The product is taken first, so the price is 1500 + 60
        // = 1560.
        commit("Text2", "１５００＋２０＊３");
        const int beeps = ui::beepCount();
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(find<QLineEdit>("Text2")->text(), QString(" 1560"));
        // A price that was read to its end must not beep, although the same click both leaves the
        // field and registers.
        QCOMPARE(ui::beepCount(), beeps);
        QCOMPARE(read("G009603.d20"), QString(kCash) + "\"0312パン\",3, 1560\r\n");
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("12パン"));
    }

    // The click that leaves the price shows what was not read; the next one registers or refuses.
    void unreadPriceIsNamedBeforeRegistering_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("booked");
        QTest::addColumn<QString>("afterSecondClick");
        // Reading stops at the comma: 1 is taken and ",500" is named as left over. The second
        // click accepts what the field now shows, so the row is booked with 1 and the message
        // goes.
        QTest::newRow("separator") << "1,500"
                                   << "値段の「,500」は読めませんでした"
                                   << "\"0312パン\",3, 1\r\n"
                                   << "";
        // Nothing can be read before the yen sign, so there is no number to fall back on. The
        // second click refuses too and the booked part stays empty.
        QTest::newRow("yen sign") << "¥1,500"
                                  << "値段の「¥1,500」は読めませんでした"
                                  << ""
                                  << "値段「¥1,500」は読めないため、登録しませんでした";
    }
    void unreadPriceIsNamedBeforeRegistering() {
        QFETCH(QString, typed);
        QFETCH(QString, booked);
        find<QLineEdit>("nichi")->setText("12");
        find<QLineEdit>("Text3")->setText("3");
        find<QLineEdit>("Text4")->setText("パン");
        find<QLineEdit>("Text2")->setFocus();
        // Input-method text is used so that the yen sign and the comma reach the field in one
        // piece.
        commit("Text2", typed);
        const int beeps = ui::beepCount();
        // This click takes the focus from Text2, and the evaluation it causes stops the
        // registering: one beep, the file as before and the item still in its field.
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QTEST(find<QLabel>("Label12")->text(), "named");
        QCOMPARE(ui::beepCount(), beeps + 1);
        QCOMPARE(read("G009603.d20"), QString(kCash));
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString("パン"));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QTEST(find<QLabel>("Label12")->text(), "afterSecondClick");
        // An empty booked column means the ledger is still the original one after two clicks.
        QCOMPARE(read("G009603.d20"), QString(kCash) + booked);
    }

    // The row numbers are grid rows, newest file row first. The expected prices have no leading
    // space even where the file has one, as in the carry-over row.
    void clickOnARowFillsTheForm_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("price");
        QTest::newRow("expense") << 2 << "05"
                                 << "米"
                                 << "3"
                                 << "食費"
                                 << "2000";
        // The item of the head 貯金>銀行 is cut at the ">", so the field gets 貯金 alone.
        QTest::newRow("transfer drops the other account") << 1 << "25"
                                                          << "貯金"
                                                          << "15"
                                                          << "振替先"
                                                          << "1000";
        QTest::newRow("carry-over") << 3 << "01"
                                    << "繰越"
                                    << "1"
                                    << "収入"
                                    << "5000";
    }
    void clickOnARowFillsTheForm() {
        QFETCH(int, row);
        QTest::mouseClick(find<ui::Grid>("Grid1")->viewport(), Qt::LeftButton, {}, cellCentre(row));
        QTEST(find<QLineEdit>("nichi")->text(), "day");
        QTEST(find<QLineEdit>("Text4")->text(), "item");
        QTEST(find<QLineEdit>("Text3")->text(), "code");
        QTEST(find<ui::DropDownCombo>("Combo1")->currentText(), "category");
        QTEST(find<QLineEdit>("Text2")->text(), "price");
        // A click on a row names the category in the box without loading its items into the list.
        QVERIFY(find<QListWidget>("List1")->count() == 0);
    }

    // The click that comes first fills the form, and the deletion must leave that content alone so
    // the entry can be corrected and registered again.
    void doubleClickDeletesTheEntryAndKeepsItInTheForm() {
        // The point is taken once, so both gestures hit the same place, as they would with a
        // resting mouse.
        const QPoint rice = cellCentre(2);
        QTest::mouseClick(find<ui::Grid>("Grid1")->viewport(), Qt::LeftButton, {}, rice);
        QTest::mouseDClick(find<ui::Grid>("Grid1")->viewport(), Qt::LeftButton, {}, rice);
        QCOMPARE(read("G009603.d20"),
                 QString("\"0301繰越\",1, 5000\r\n\"0325貯金>銀行\",15,1000\r\n"));
        // Three rows are the header and the two entries left.
        QCOMPARE(find<ui::Grid>("Grid1")->rows(), 3);
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString("米"));
        QCOMPARE(find<QLineEdit>("Text2")->text(), QString("2000"));
    }

    // A month without a file shows a placeholder in row 1. It looks like an entry to the mouse but
    // must neither fill the form nor be deleted.
    void clicksOnTheMissingMonthRowChangeNothing() {
        find<QLineEdit>("gatu")->setText("02");
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("dataなし"));
        // Taken after the month was changed, so that whatever the reload wrote is not held against
        // the clicks.
        const auto before = snapshot();
        find<QLineEdit>("nichi")->setText("09");
        QTest::mouseClick(find<ui::Grid>("Grid1")->viewport(), Qt::LeftButton, {}, cellCentre(1));
        QTest::mouseDClick(find<ui::Grid>("Grid1")->viewport(), Qt::LeftButton, {}, cellCentre(1));
        QCOMPARE(find<QLineEdit>("nichi")->text(), QString("09"));
        QCOMPARE(snapshot(), before);
    }

    // Each accepted digit pushes the older one left and reloads the grid at once, so the field
    // always shows two digits here and the grid follows it.
    void monthFieldShiftsDigitsInAndReloads() {
        find<QLineEdit>("gatu")->setFocus();
        find<QLineEdit>("gatu")->setText("01");
        QTest::keyClick(find<QLineEdit>("gatu"), Qt::Key_2);
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("12"));
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("dataなし"));
        // Shifting 3 into "12" would give "23", which is no month, so the new digit stands alone
        // with a leading zero.
        QTest::keyClick(find<QLineEdit>("gatu"), Qt::Key_3);
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("03"));
        QCOMPARE(find<ui::Grid>("Grid1")->text(2, 0), QString("05米"));
        QTest::keyClick(find<QLineEdit>("gatu"), Qt::Key_A);
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("03"));
        // Backspace moves the digits right and fills with a zero, so "03" becomes "00" and not
        // "0".
        QTest::keyClick(find<QLineEdit>("gatu"), Qt::Key_Backspace);
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("00"));
    }

    // A digit typed into a full two-digit year replaces it instead of shifting. The half-typed "9"
    // names no month file, so the grid shows the placeholder until the second digit is in.
    void yearFieldStartsAfreshWhenFull() {
        find<QLineEdit>("nen")->setFocus();
        QTest::keyClick(find<QLineEdit>("nen"), Qt::Key_9);
        QCOMPARE(find<QLineEdit>("nen")->text(), QString("9"));
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("dataなし"));
        QTest::keyClick(find<QLineEdit>("nen"), Qt::Key_6);
        QCOMPARE(find<QLineEdit>("nen")->text(), QString("96"));
        QCOMPARE(find<ui::Grid>("Grid1")->text(2, 0), QString("05米"));
    }

    void dayButtonsStepTheMonthAtItsEnd() {
        find<QLineEdit>("nichi")->setText("01");
        QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
        // Stepping back from 1 March gives the 29th because 1996 is a leap year.
        QCOMPARE(find<QLineEdit>("nichi")->text(), QString("29"));
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("02"));
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), QString("dataなし"));
        // Stepping forward from there crosses the month end again and must bring the March rows
        // back.
        QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
        QCOMPARE(find<QLineEdit>("gatu")->text(), QString("03"));
        QCOMPARE(find<ui::Grid>("Grid1")->text(2, 0), QString("05米"));
    }

    // Each row spoils one of the two fields and leaves the other good, so the refusal can be
    // traced to that field. The full-width digit still makes a year of one digit.
    void dateButtonsRefuseAMonthThatNamesNoFile_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        const struct {
            const char* name;
            const char* year;
            const char* month;
        } rows[] = {{"month 13", "96", "13"},
                    {"one-digit year", "5", "03"},
                    {"one full-width digit", "９", "03"},
                    {"signed year", "-5", "03"}};
        for (const auto& r : rows) QTest::newRow(r.name) << QString(r.year) << QString(r.month);
    }

    void dateButtonsRefuseAMonthThatNamesNoFile() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        find<QLineEdit>("nen")->setText(year);
        find<QLineEdit>("gatu")->setText(month);
        find<QLineEdit>("nichi")->setText("01");
        // The field may rewrite what it is given, such as the full-width digit, so the later
        // comparisons use its own text.
        year = find<QLineEdit>("nen")->text();  // as the field holds it
        const auto before = snapshot();
        // The six buttons run in one test on the same fields. This works because each of them must
        // leave the fields as it found them.
        for (const char* button :
             {"Command3", "Command5", "Command6", "Command7", "Command8", "Command9"}) {
            // Cleared in each round so that a message from the button before cannot pass for this
            // one's.
            find<QLabel>("Label12")->clear();
            const int beeps = ui::beepCount();
            QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
            QVERIFY2(ui::beepCount() == beeps + 1, button);
            QVERIFY2(!find<QLabel>("Label12")->text().isEmpty(), button);
            QCOMPARE(find<QLineEdit>("nen")->text(), year);
            QCOMPARE(find<QLineEdit>("gatu")->text(), month);
            QCOMPARE(find<QLineEdit>("nichi")->text(), QString("01"));
        }
        // Refusing must not create a month file under a malformed name either.
        QCOMPARE(snapshot(), before);
    }

    // The row 削除 takes is the highlighted one, however the highlight moved; a reload leaves
    // none, and 削除 without one only beeps.
    void deleteTakesTheHighlightedRow() {
        auto* grid = find<ui::Grid>("Grid1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(3));  // 繰越
        // The highlight moves one row up from the clicked one. Deleting must take 米, where the
        // keyboard left it, and not 繰越, where the mouse was.
        QTest::keyClick(grid, Qt::Key_Up);                                       // 米
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(read("G009603.d20"),
                 QString("\"0301繰越\",1, 5000\r\n\"0325貯金>銀行\",15,1000\r\n"));
        QVERIFY(!support::anyCellHighlighted(grid));
        // Row 0 is the header and stands for no row chosen.
        QCOMPARE(grid->currentGridRow(), 0);
        const auto before = snapshot();
        const int beeps = ui::beepCount();
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(ui::beepCount(), beeps + 1);
        QCOMPARE(snapshot(), before);
    }

    // Tab leaves the grid instead of moving through its cells. The order checked is List1, the
    // grid, then nen.
    void tabPassesOverTheGrid() {
        auto* grid = find<ui::Grid>("Grid1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(2));
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("nen"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), find<QListWidget>("List1"));
        // Entering the grid by the keyboard chooses no row by itself.
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        find<QListWidget>("List1")->setFocus();
        QTest::keyClick(find<QListWidget>("List1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentGridRow(), 0);
    }

    void itemListKeyChoosesTheHighlightedItem_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // Return and Space do what a click does: the highlighted item goes to the item field and moves
    // to the front of its list, both on the screen and in the category file.
    void itemListKeyChoosesTheHighlightedItem() {
        QFETCH(int, key);
        chooseCategory(2);
        auto* list = find<QListWidget>("List1");
        list->setFocus();
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString("肉"));
        QCOMPARE(list->item(0)->text(), QString("肉"));
        // Index 2 is the line of code 3, and the section keeps its name and first item. The order
        // of the remaining items is left open.
        QCOMPARE(read("menuna.dat").split("\r\n").at(2).section(u',', 0, 1), QString("食費,肉"));
    }

    void itemListClickChoosesAndDoubleClickRemovesThatItem() {
        chooseCategory(2);
        QCOMPARE(find<QLineEdit>("Text3")->text(), QString("3"));
        QCOMPARE(find<QListWidget>("List1")->count(), 3);
        // Typing into the item field brings up the button that adds an item; choosing an existing
        // item must hide it again.
        QTest::keyClick(find<QLineEdit>("Text4"), Qt::Key_A);
        QVERIFY(find<QPushButton>("Command11")->isVisible());
        // The point lies on 肉 only until the first click, which moves 肉 to the top and puts
        // another item under the pointer. The double click at the same point must still remove 肉,
        // the item that was chosen.
        const QPoint meat = itemCentre(2);
        QTest::mouseClick(find<QListWidget>("List1")->viewport(), Qt::LeftButton, {}, meat);
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString("肉"));
        QVERIFY(!find<QPushButton>("Command11")->isVisible());
        QCOMPARE(find<QListWidget>("List1")->item(0)->text(), QString("肉"));
        QTest::mouseDClick(find<QListWidget>("List1")->viewport(), Qt::LeftButton, {}, meat);
        QCOMPARE(read("menuna.dat").split("\r\n").at(2),
                 QString("食費,米,パン,,,,,,,,,,,,,,,,,,*"));
        // Removing rewrites the line padded with empty fields and a star at its end, so the list
        // now counts 20 entries although two have a name.
        QCOMPARE(find<QListWidget>("List1")->count(), 20);
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString("肉"));
    }

    void transferCategoryShowsTheOtherAccount() {
        // Position 14 is code 15, 振替先. A transfer needs a second account, so the account box and
        // its labels appear; an ordinary category hides the box again.
        chooseCategory(14);
        QVERIFY(find<ui::DropDownCombo>("Combo3")->isVisible());
        QCOMPARE(find<QLabel>("Label2")->text(), QString("移動先口座名"));
        QCOMPARE(find<QLabel>("Label1")->text(), QString("→"));
        chooseCategory(2);
        QVERIFY(!find<ui::DropDownCombo>("Combo3")->isVisible());
    }

    // A day typed as one digit is booked as two, so the date sort and the grid read it as
    // typed: "1" is the first of the month, not day 12 of "121給料".
    void oneDigitDayIsBookedAsTwoDigits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("head");
        QTest::newRow("one digit") << "1"
                                   << "0301パン";
        QTest::newRow("full-width digit") << "７"
                                          << "0307パン";
    }
    void oneDigitDayIsBookedAsTwoDigits() {
        QFETCH(QString, typed);
        QFETCH(QString, head);
        find<QLineEdit>("nichi")->clear();
        find<QLineEdit>("nichi")->setFocus();
        commit("nichi", typed);
        // The field itself keeps the single digit; the leading zero is added when the entry is
        // booked.
        QCOMPARE(find<QLineEdit>("nichi")->text().size(), 1);
        find<QLineEdit>("Text3")->setText("3");
        find<QLineEdit>("Text4")->setText("パン");
        // The price is set without visiting the field, so it is booked as "1500" with no leading
        // space, unlike an evaluated one.
        find<QLineEdit>("Text2")->setText("1500");
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(find<QLabel>("Label12")->text(), QString());
        QCOMPARE(read("G009603.d20"), QString(kCash) + '"' + head + "\",3,1500\r\n");
        // The new row is last in the file and so comes first in the grid, even though day 25 is
        // later. mid(2) drops the month from the head.
        QCOMPARE(find<ui::Grid>("Grid1")->text(1, 0), head.mid(2));
    }

    // What a head cannot hold is refused with a message and a beep; nothing is written and the
    // item stays for another try.
    void registeringRefusesWhatAHeadCannotHold_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");
        QTest::newRow("day 32") << "32"
                                << "3"
                                << "パン"
                                << "日「32」は1から31までの日ではありません";
        QTest::newRow("day 0") << "0"
                               << "3"
                               << "パン"
                               << "日「0」は1から31までの日ではありません";
        QTest::newRow("code 17") << "12"
                                 << "17"
                                 << "パン"
                                 << "項目の番号「17」は1から16ではありません";
        QTest::newRow("code 0") << "12"
                                << "0"
                                << "パン"
                                << "項目の番号「0」は1から16ではありません";
        QTest::newRow("item ending in carry-over") << "12"
                                                   << "1"
                                                   << "前月繰越"
                                                   << "「前月繰越」は「繰越」で終わるため繰越の行と"
                                                      "見分けられません。別の名前にしてください";
    }
    void registeringRefusesWhatAHeadCannotHold() {
        QFETCH(QString, day);
        QFETCH(QString, code);
        QFETCH(QString, item);
        find<QLineEdit>("nichi")->setText(day);
        find<QLineEdit>("Text3")->setText(code);
        find<QLineEdit>("Text4")->setText(item);
        find<QLineEdit>("Text2")->setText("1500");
        // Taken after the fields are filled, so the comparison below covers the click alone.
        const auto before = snapshot();
        const int beeps = ui::beepCount();
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QTEST(find<QLabel>("Label12")->text(), "message");
        QCOMPARE(ui::beepCount(), beeps + 1);
        QCOMPARE(snapshot(), before);
        QCOMPARE(find<QLineEdit>("Text4")->text(), item);
    }

    // The code box and the category box never disagree: a code 1 to 16 typed into Text3
    // chooses its category with its items; any other text leaves none chosen.
    void typedCodeChoosesItsCategory() {
        auto* code = find<QLineEdit>("Text3");
        auto* category = find<ui::DropDownCombo>("Combo1");
        auto* items = find<QListWidget>("List1");
        // Starting from a different category makes sure that the typed 3 really changes the box.
        chooseCategory(1);  // 外食
        code->clear();
        code->setFocus();
        QTest::keyClick(code, Qt::Key_3);
        QCOMPARE(category->currentText(), QString("食費"));
        QCOMPARE(items->count(), 3);
        QCOMPARE(items->item(1)->text(), QString("パン"));

        code->clear();
        commit("Text3", "１５");
        QCOMPARE(code->text(), QString("15"));
        QCOMPARE(category->currentText(), QString("振替先"));
        QVERIFY(find<ui::DropDownCombo>("Combo3")->isVisible());
        QCOMPARE(find<QLabel>("Label2")->text(), QString("移動先口座名"));

        // Each edit counts on its own: "15" shortened to "1" is a valid code again, so the box
        // turns to 収入 and the account box goes.
        QTest::keyClick(code, Qt::Key_Backspace);  // "1"
        QCOMPARE(category->currentText(), QString("収入"));
        QVERIFY(!find<ui::DropDownCombo>("Combo3")->isVisible());
        // 17 lies beyond the last code. The choice is cleared along with its items, so the old
        // category cannot be booked by mistake.
        QTest::keyClick(code, Qt::Key_7);  // "17"
        QCOMPARE(category->currentIndex(), -1);
        QCOMPARE(items->count(), 0);

        // The entry is booked under the category the boxes show.
        code->clear();
        QTest::keyClick(code, Qt::Key_2);
        QCOMPARE(category->currentText(), QString("外食"));
        find<QLineEdit>("nichi")->setText("12");
        find<QLineEdit>("Text4")->setText("昼食");
        find<QLineEdit>("Text2")->setText("800");
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(read("G009603.d20"), QString(kCash) + "\"0312昼食\",2,800\r\n");
    }

    // The message line tells what the last command did: one that says nothing leaves it
    // empty, never the message of the command before.
    void doubleClickDeletingAfterTakingBackClearsTheMessage() {
        auto* grid = find<ui::Grid>("Grid1")->viewport();
        // Each run sends the single click first, as a mouse does, and works out the cell position
        // anew because the grid was reloaded in between.
        const auto doubleClick = [&] {
            QTest::mouseClick(grid, Qt::LeftButton, {}, cellCentre(2));
            QTest::mouseDClick(grid, Qt::LeftButton, {}, cellCentre(2));
        };
        doubleClick();
        form->findChild<QAction*>("mnumodosu")->trigger();
        QCOMPARE(find<QLabel>("Label12")->text(), QString("3/5 米 2000 の削除を取り消しました"));
        // Taking back puts the row where it was in the file, so the second double click finds 米 in
        // row 2 again.
        QCOMPARE(find<ui::Grid>("Grid1")->text(2, 0), QString("05米"));
        doubleClick();
        QCOMPARE(read("G009603.d20"),
                 QString("\"0301繰越\",1, 5000\r\n\"0325貯金>銀行\",15,1000\r\n"));
        QCOMPARE(find<QLabel>("Label12")->text(), QString());
    }

    void everyCommandReplacesTheMessage_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"delete button", "date sort", "item chosen", "item removed",
                                    "item added", "item refused"})
            QTest::newRow(command) << command;
    }
    void everyCommandReplacesTheMessage() {
        QFETCH(QString, command);
        chooseCategory(2);
        // Planted after the category is chosen, so that the command under test is the one that has
        // to remove it.
        find<QLabel>("Label12")->setText("前のコマンドの知らせ");
        auto* list = find<QListWidget>("List1");
        if (command == "delete button") {
            QTest::mouseClick(find<ui::Grid>("Grid1")->viewport(), Qt::LeftButton, {},
                              cellCentre(2));
            QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        } else if (command == "date sort") {
            QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        } else if (command == "item chosen") {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(1));
        } else if (command == "item removed") {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(1));
            // The click just before has already cleared the line as "item chosen", so the marker
            // is planted again for the removal. The chosen item is now on top, hence row 0 in the
            // next step.
            find<QLabel>("Label12")->setText("前のコマンドの知らせ");
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemCentre(0));
        } else {
            // An ordinary name is added silently. A name ending in 繰越 is refused, and its message
            // must replace the marker.
            find<QLineEdit>("Text4")->setText(command == "item added" ? "魚" : "前月繰越");
            QTest::mouseClick(find<QPushButton>("Command11"), Qt::LeftButton);
        }
        const QString shown = find<QLabel>("Label12")->text();
        QVERIFY2(shown != "前のコマンドの知らせ", qPrintable(command));
        if (command == "item refused")
            QVERIFY2(shown.startsWith("「前月繰越」"), qPrintable(shown));
        else
            QCOMPARE(shown, QString());
    }

    // Registering a dozen months back rewrites 14 files: the wait cursor shows at every write
    // and a key typed meanwhile reaches no field, and again when it is taken back; ten months
    // back (12 files) shows it at none.
    void longRegisteringWaitsAndDropsInput() {
        QList<bool> waited;
        QWidget* typedInto = nullptr;
        // Runs inside the writes, the one place where the cursor can be seen while the command is
        // working. One entry is noted per write.
        files.onEveryWrite([&] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waited.append(cursor && cursor->shape() == Qt::WaitCursor);
            // The exchange empties the pointer, so one key is posted at the first write and none
            // later. postEvent takes over the event, which is why it is created with new.
            if (QWidget* field = std::exchange(typedInto, nullptr))
                QCoreApplication::postEvent(
                    field, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
        });
        const auto registerBack = [&](const QString& year, const QString& month) {
            waited.clear();
            find<QLineEdit>("nen")->setText(year);
            find<QLineEdit>("gatu")->setText(month);
            find<QLineEdit>("nichi")->setText("12");
            find<QLineEdit>("Text3")->setText("3");
            find<QLineEdit>("Text4")->setText("パン");
            find<QLineEdit>("Text2")->setText("1500");
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            // Delivers whatever is still queued. A key that had survived the wait would reach
            // Text4 here and show up in the check for an empty field.
            QCoreApplication::processEvents();
            QVERIFY(!QGuiApplication::overrideCursor());
        };
        typedInto = find<QLineEdit>("Text4");
        // March 1995 to March 1996 is 13 month files, and the balance file makes 14.
        registerBack("95", "03");
        // The emptiness check matters: with no writes noted, the second condition would hold
        // without proving anything.
        QVERIFY(!waited.isEmpty() && !waited.contains(false));
        QCOMPARE(read("G009503.d20").count("パン"), 1);
        QCOMPARE(find<QLineEdit>("Text4")->text(), QString());

        // Taking it back rewrites the same files.
        waited.clear();
        auto* undo = form->findChild<QAction*>("mnumodosu");
        QVERIFY2(undo, "mnumodosu");
        undo->trigger();
        QVERIFY(!waited.isEmpty() && !waited.contains(false));
        QVERIFY(!QGuiApplication::overrideCursor());
        // The month did not exist before, so taking back must remove the file and not leave an
        // empty one.
        QCOMPARE(read("G009503.d20"), QByteArray("(missing)"));

        // May 1995 to March 1996 is 11 month files, 12 with the balance file, which is still short
        // enough to go without the wait cursor.
        registerBack("95", "05");
        QVERIFY(!waited.isEmpty() && !waited.contains(true));
        // The hook refers to local variables of this test, while the file system outlives it, so
        // it has to be removed before returning.
        files.onEveryWrite({});
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code is included here,
// after the class it describes.
QTEST_MAIN(Form1EntryTests)
#include "form1_entry_tests.moc"
