/*
 * Opens the program's windows on a generated demo book and checks what a user would meet: stray
 * messages, the layout of a grown window, the tab order, remembered geometry and input-method
 * text. The book is written once for the run and copied into a new data directory before each
 * test, so a test may change its files without touching the next one's. Each test also gets its
 * own file system, book and main window, which cleanup takes down in reverse order because the
 * later ones work on the earlier ones.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/form1.h"
#include "store/posix_file_system.h"
#include "support/demo_book_folder.h"
#include "support/open_windows.h"
#include "support/scratch_settings.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/canvas.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"
#include "ui/remembered_geometry.h"
#include "ui/window_growth.h"

namespace {

// Used both for the clock and for writing the demo book, so that the month the main window opens
// on is one the book has entries for.
const QDate kToday(2026, 4, 20);

using support::openWindow;

// What a window shows that reads as a failure: its message line when it holds anything but
// the window's instruction, texts printed on its background and grid cells that tell of a
// missing file.
QStringList messagesOf(QWidget* window, const QString& messageLabel, const QString& instruction) {
    QStringList messages;
    if (!messageLabel.isEmpty()) {
        auto* label = window->findChild<QLabel*>(messageLabel);
        // Reported as a message, so that a wrong label name in the test table fails the comparison
        // with an empty list instead of passing unnoticed.
        if (!label) return {"no " + messageLabel};
        // A hidden label counts as empty whatever text it holds. Where an instruction is expected,
        // that empty text differs from it and is reported too, so the instruction has to be on
        // show.
        const QString shown = label->isVisibleTo(window) ? label->text() : QString();
        if (shown != instruction) messages << shown;
    }
    for (const ui::Canvas* canvas : window->findChildren<ui::Canvas*>())
        for (const QString& printed : canvas->printedTexts())
            if (printed.contains(u"なし") || printed.contains(u"ありません")) messages << printed;
    for (const ui::Grid* grid : window->findChildren<ui::Grid*>())
        for (int row = 0; row < grid->rows(); ++row)
            if (grid->text(row, 0).contains(u"なし")) messages << grid->text(row, 0);
    // On the main window anything printed on the canvas counts, not just texts with the two words
    // above. A text may then be listed twice, which makes no difference to a caller that accepts
    // only an empty list.
    if (auto* canvas = window->findChild<ui::Canvas*>(); canvas && window->objectName() == "Form1")
        messages += canvas->printedTexts();
    return messages;
}

}  // namespace

class DemoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowOpensOnTheDemoBookWithoutAMessage_data();
    void everyWindowOpensOnTheDemoBookWithoutAMessage();
    void grownWindowKeepsEveryControlInsideAndInPlace_data();
    void grownWindowKeepsEveryControlInsideAndInPlace();
    void searchListBuiltInAGrownWindowTakesItsGrownPlace();
    void controlsBuiltOnFirstUseTakeTheirPlaceInTheTabOrder();
    void placeAndSizeAreRememberedForTheNextRun();
    void everyTextFieldTakesTextFromTheInputMethod();

private:
    support::ScratchSettings settings_;
    QTemporaryDir book_;  // written once, copied for each test
    std::unique_ptr<support::WindowDataDir> dir_;
    std::unique_ptr<store::PosixFileSystem> fs_;
    std::unique_ptr<support::WindowBook> opened_;
    std::unique_ptr<app::Form1> main_;
};

void DemoWindowTest::initTestCase() {
    QVERIFY(settings_.valid());
    // Set once for the whole run, as no test here moves the clock.
    text::clock().set(kToday);
    QVERIFY(book_.isValid());
    support::writeDemoBookInto(book_.path() + u'/', kToday);
}

void DemoWindowTest::init() {
    dir_ = std::make_unique<support::WindowDataDir>();
    for (const QString& name : QDir(book_.path()).entryList(QDir::Files))
        QVERIFY(QFile::copy(book_.filePath(name), dir_->path(name)));
    fs_ = std::make_unique<store::PosixFileSystem>();
    opened_ = std::make_unique<support::WindowBook>(*fs_, dir_->prefix());
    main_ = support::startForm1(opened_->session);
    QVERIFY(main_);
}

void DemoWindowTest::cleanup() {
    // Windows a test left open are closed while the session and files behind them still exist. The
    // main window is passed over because main_ owns it and destroys it next.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != main_.get()) widget->close();
    main_.reset();
    opened_.reset();
    fs_.reset();
    dir_.reset();
}

// An empty action stands for the main window, which init has already opened; an empty messageLabel
// means that no message line is looked at. The instruction is the one text the label must hold,
// empty where it should say nothing.
void DemoWindowTest::everyWindowOpensOnTheDemoBookWithoutAMessage_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("messageLabel");
    QTest::addColumn<QString>("instruction");
    const QString none;
    QTest::newRow("main window") << none << "Form1"
                                 << "Label12" << none;
    QTest::newRow("per category") << "komenu"
                                  << "Form2" << none << none;
    QTest::newRow("balances") << "zanmenu"
                              << "Form7" << none << none;
    QTest::newRow("trend") << "suimenu"
                           << "zengrph" << none << none;
    QTest::newRow("accounts") << "kozahen"
                              << "Form3"
                              << "Label1" << none;
    // The one window whose message line carries a standing text, so it is compared with that text
    // rather than with an empty one.
    QTest::newRow("categories")
        << "komohen"
        << "Form4"
        << "Label1"
        << "行数は16に固定.1行目の収入、15行目、16行目の口座関連の項目名は変更しないでください.";
    QTest::newRow("budget") << "yosans"
                            << "Form5"
                            << "Label1" << none;
    QTest::newRow("month range") << "mnutukigoto"
                                 << "Form6"
                                 << "Label5" << none;
}

void DemoWindowTest::everyWindowOpensOnTheDemoBookWithoutAMessage() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, messageLabel);
    QFETCH(QString, instruction);
    if (!action.isEmpty()) {
        auto* item = main_->findChild<QAction*>(action);
        QVERIFY2(item, qPrintable(action));
        item->trigger();
    }
    QWidget* opened = openWindow(window);
    QVERIFY2(opened, qPrintable(window));
    // Activation arrives through events from the window system, so it is waited for instead of
    // read at once.
    QTRY_COMPARE(QApplication::activeWindow(), opened);
    QCOMPARE(messagesOf(opened, messageLabel, instruction), QStringList());
    // A main window that failed to load could be silent as well, so it must also show rows and a
    // positive balance. toInt() gives 0 for text that is not a number, which fails here too.
    if (action.isEmpty()) {
        QVERIFY(main_->Grid1->rows() > 10);
        QVERIFY(main_->zandaka->text().toInt() > 0);
    }
}

// change is what the test adds to the laid-out size when it resizes, growth what should come of
// it. The two differ where a direction would shrink: -50 by 150 is expected to give 0 by 150, each
// direction being held at its laid-out size by itself.
void DemoWindowTest::grownWindowKeepsEveryControlInsideAndInPlace_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("change");
    QTest::addColumn<QSize>("growth");
    const struct {
        const char* name;
        QSize change, growth;
    } changes[] = {
        {"wider", {300, 0}, {300, 0}},
        {"taller", {0, 200}, {0, 200}},
        {"both", {420, 310}, {420, 310}},
        {"smaller than laid out", {-120, -80}, {0, 0}},
        {"narrower but taller", {-50, 150}, {0, 150}},
    };
    // Three windows with five changes each make fifteen rows, named like "Form2 wider".
    for (const auto& [action, window] :
         {std::pair{"", "Form1"}, std::pair{"komenu", "Form2"}, std::pair{"mnutukigoto", "Form6"}})
        for (const auto& c : changes)
            QTest::addRow("%s %s", window, c.name)
                << QString::fromLatin1(action) << QString::fromLatin1(window) << c.change
                << c.growth;
}

void DemoWindowTest::grownWindowKeepsEveryControlInsideAndInPlace() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QSize, change);
    QFETCH(QSize, growth);
    // How each control follows the window; the others keep their places.
    const QHash<QString, QHash<QString, ui::Follow>> followers = {
        {"Form1",
         {{"Grid1", ui::Follow::RightAndBottomEdges},
          {"List2", ui::Follow::RightAndBottomEdges},
          {"Label11", ui::Follow::RightEdge},  // the date, above 削除
          {"Command2", ui::Follow::RightEdge},
          {"Command4", ui::Follow::RightEdge}}},
        {"Form2", {{"List1", ui::Follow::BottomEdge}, {"List2", ui::Follow::RightAndBottomEdges}}},
        {"Form6", {{"Text1", ui::Follow::RightAndBottomEdges}}},
    };
    if (!action.isEmpty()) main_->findChild<QAction*>(action)->trigger();
    QWidget* shown = openWindow(window);
    QVERIFY2(shown, qPrintable(window));
    // The main window's controls sit on its canvas, those of the other windows directly on the
    // window.
    QWidget* content = shown == main_.get() ? main_->canvas() : shown;
    // Has to exist before the geometries are noted; otherwise the check of the follower names
    // below would not find it.
    if (shown == main_.get()) main_->List2.get();  // built on first use
    const QSize laidOut = shown->size();
    const QSize laidOutContent = content->size();
    QHash<QString, QRect> before;
    // Only direct children are placed by the window's layout; the parts inside a compound control
    // go with their parent.
    for (QWidget* control : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before[control->objectName()] = control->geometry();
    // A misspelt name in the table would otherwise go unseen, since the comparison below runs over
    // the controls found and not over the table.
    for (const QString& name : followers[window].keys())
        QVERIFY2(before.contains(name), qPrintable(name));

    shown->resize(laidOut + change);
    QTRY_COMPARE(shown->size(), laidOut + growth);
    // The canvas lies inside the main window, so its size is waited for separately; the controls
    // are measured against it.
    QTRY_COMPARE(content->size(), laidOutContent + growth);

    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QWidget* control = content->findChild<QWidget*>(it.key(), Qt::FindDirectChildrenOnly);
        // Starts from the old rectangle, so a control that is not in the table is required not to
        // have moved or changed size at all.
        QRect expected = it.value();
        if (followers[window].contains(it.key())) {
            switch (followers[window][it.key()]) {
                case ui::Follow::RightAndBottomEdges:
                    // The top left corner stays and the far edges move: a control of 200 by 100
                    // becomes 620 by 410 when the window grows by 420 by 310.
                    expected.setSize(expected.size() + growth);
                    break;
                case ui::Follow::BottomEdge:
                    expected.setHeight(expected.height() + growth.height());
                    break;
                case ui::Follow::RightEdge:
                    // The control keeps its size and moves sideways only; growing by 420 by 310
                    // shifts it 420 to the right and not down.
                    expected.translate(growth.width(), 0);
                    break;
            }
        }
        QCOMPARE(control->geometry(), expected);
        // The comparison alone would accept a control that was laid out beyond the edge from the
        // start.
        QVERIFY2(content->rect().contains(control->geometry()), qPrintable(it.key()));
    }
}

// The list is built when a search first shows it, which may be after the window has grown.
void DemoWindowTest::searchListBuiltInAGrownWindowTakesItsGrownPlace() {
    const QSize laidOut = main_->size();
    const QSize growth(300, 200);
    main_->resize(laidOut + growth);
    QTRY_COMPARE(main_->size(), laidOut + growth);
    // This call builds the list while the window is already larger. A list that simply took its
    // laid-out rectangle would come out 300 by 200 too small.
    QListWidget* list = main_->List2.get();
    const QRect grown = list->geometry();
    main_->resize(laidOut);
    QTRY_COMPARE(main_->size(), laidOut);
    // Back at the laid-out size the list shows its original rectangle; with the growth added, it
    // must equal the one noted before, at the same top left corner.
    QCOMPARE(grown, QRect(list->pos(), list->size() + growth));
}

void DemoWindowTest::controlsBuiltOnFirstUseTakeTheirPlaceInTheTabOrder() {
    // Qt puts a newly made widget at the end of the focus chain, so these two reach their places
    // in the middle of the order only if they are moved there when built.
    main_->Combo3.get();
    main_->List2.get();
    // The controls that Tab visits, the parts of a compound control left out.
    QStringList order;
    QWidget* first = main_->Combo1;
    // The focus chain is a ring. The walk ends on coming back to the first control, and the check
    // for an empty order lets it start there.
    for (QWidget* w = first; order.isEmpty() || w != first; w = w->nextInFocusChain())
        if (w->parentWidget() == main_->canvas() && (w->focusPolicy() & Qt::TabFocus))
            order << w->objectName();
    QCOMPARE(order, (QStringList{"Combo1",   "Text2",    "Combo2",    "List1",    "Grid1",
                                 "nen",      "gatu",     "nichi",     "Command1", "Text3",
                                 "Command2", "Combo3",   "zandaka",   "Text4",    "Command4",
                                 "List2",    "Command8", "Command9",  "Command3", "Command5",
                                 "Command6", "Command7", "Command10", "Command11"}));
}

void DemoWindowTest::placeAndSizeAreRememberedForTheNextRun() {
    const QRect moved(QPoint(70, 50), QSize(640, 420));
    {
        QWidget first;
        first.setObjectName("Probe");
        first.resize(300, 200);
        ui::rememberGeometry(&first);
        first.show();
        first.setGeometry(moved);
        // The geometry may be applied only after some events, so the window is closed once it has
        // really taken it.
        QTRY_COMPARE(first.geometry(), moved);
        first.close();
    }
    // Has the first window's object name and its laid-out size, so the moved place and the larger
    // size can come only from what was remembered.
    QWidget next;
    next.setObjectName("Probe");
    next.resize(300, 200);
    ui::rememberGeometry(&next);
    next.show();
    QTRY_COMPARE(next.geometry(), moved);
}

void DemoWindowTest::everyTextFieldTakesTextFromTheInputMethod() {
    const QString typed = QStringLiteral("家計");
    QStringList refused, fields;
    // The date fields follow their own rules for digits.
    const QStringList dates = {"nen", "gatu", "nichi"};
    main_->Combo3.get();  // built on first use
    for (QLineEdit* field : main_->findChildren<QLineEdit*>()) {
        // The field inside a compound control may have no name of its own; it is then listed under
        // its parent's.
        const QString name =
            field->objectName().isEmpty() ? field->parent()->objectName() : field->objectName();
        if (field->isReadOnly() || dates.contains(name)) continue;
        fields << name;
        field->clear();
        field->setFocus();
        // Qt offers no input method to a widget without this attribute, yet the events sent by
        // hand below would still arrive, so it is checked by itself.
        QVERIFY(field->testAttribute(Qt::WA_InputMethodEnabled));
        // Composing comes before committing, as with a real input method. The composed text is not
        // part of text() yet, so after the commit the field must hold the typed text once and
        // nothing else.
        QInputMethodEvent composing(typed, {});
        QApplication::sendEvent(field, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(typed);
        QApplication::sendEvent(field, &committed);
        // Collected instead of failing at once, so that one run names every field that refuses the
        // text.
        if (field->text() != typed) refused << name + ": " + field->text();
    }
    // Keeps the test from passing because fields were skipped or not found.
    QVERIFY2(fields.size() >= 7, qPrintable(fields.join(u' ')));
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(u' ') + " of " + fields.join(u' ')));
}

QTEST_MAIN(DemoWindowTest)
#include "demo_window_tests.moc"
