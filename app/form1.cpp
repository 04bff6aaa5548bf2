/*
 * Builds the ledger window and runs its start-up. The constructor creates the controls in code,
 * adds the menus and the tab order, sizes the window, loads the book and connects the signals.
 * Some controls are left until something first uses them, and some fonts until after the first
 * frame. The remaining methods answer window events and two settings commands: activation puts the
 * account box back to cash and selects it again, and a carry-over repair is checked, confirmed,
 * run through the session's history and followed by a reload.
 */
#include "app/form1.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "app/window_commands.h"
#include "ledger/book_check.h"
#include "ledger/change/change_names.h"
#include "ledger/reports/category_report.h"
#include "store/account_file.h"
#include "text/number.h"
#include "text/width_fold.h"
#include "ui/app_icon.h"
#include "ui/book_command.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/drop_down_combo.h"
#include "ui/first_paint.h"
#include "ui/fonts.h"
#include "ui/grid.h"
#include "ui/input_dialog.h"
#include "ui/twips.h"
#include "ui/window_growth.h"
#include "ui/yes_no.h"

namespace app {

namespace {

// The parent owns the action and deletes it with itself. The object name repeats the member's
// name, so findChild can reach the action by it.
QAction* menuAction(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// The order of the calls matters: orderTabs() and growWithWindow() take pointers that
// buildControls() sets, so neither can run before it.
Form1::Form1(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), canvas_(new ui::Canvas(this)) {
    setObjectName(QStringLiteral("Form1"));
    // The first frame shows no icon: reading the SVG waits until after it.
    ui::afterFirstFrame(this, [this] { setWindowIcon(ui::appIcon()); });
    setCentralWidget(canvas_);
    buildControls();
    buildMenu();
    wireRecurring();
    orderTabs();
    ui::placeWindowTwips(this, 285, 690, 9165, 5250);
    // The menus must be in place by now, because the bar's size hint depends on them. The hint is
    // used since the bar has no laid-out height before the window is shown.
    ui::growToShow(this, canvas_, menuBar()->sizeHint().height());
    ui::growWithWindow(this, {{Grid1, ui::Follow::RightAndBottomEdges},
                              {Label11, ui::Follow::RightEdge},
                              {Command2, ui::Follow::RightEdge},
                              {Command4, ui::Follow::RightEdge}});
    // Runs before wireEntryForm() connects the textChanged signals of nen and gatu, so filling
    // those fields during the load cannot start a ledgerReload() through them.
    load();
    wireEntryForm();
    wireSearch();
    wirePrint();
    wireHelp();
    new WindowCommands(this);
}

// Positions are twips on the canvas: left, top, width, height. A twip is 1/1440 inch, so 255 is 17
// pixels at 96 dpi. Siblings stack in the order of creation, later ones on top, so moving a line
// can change which of two overlapping controls is seen and clicked.
void Form1::buildControls() {
    QWidget* w = canvas_;
    Label11 = ui::label(w, "Label11", {}, 7680, 0, 1455, 375);
    Label12 = ui::label(w, "Label12", {}, 3960, 120, 3495, 495);
    Label12->setWordWrap(true);
    // The buttons stand in pairs above their fields: Command7 and Command6 step the year, Command8
    // and Command9 the month, Command3 and Command5 the day. Command7 ends at 240 + 255 = 495 and
    // Command6 starts at 480, so they overlap by 15 twips with Command6 on top.
    Command7 = ui::button(w, "Command7", QStringLiteral("-"), 240, 120, 255, 270);
    Command6 = ui::button(w, "Command6", QStringLiteral("+"), 480, 120, 240, 270);
    Command8 = ui::button(w, "Command8", QStringLiteral("-"), 960, 120, 255, 270);
    Command9 = ui::button(w, "Command9", QStringLiteral("+"), 1200, 120, 255, 270);
    Command3 = ui::button(w, "Command3", QStringLiteral("-"), 1800, 120, 255, 270);
    Command5 = ui::button(w, "Command5", QStringLiteral("+"), 2040, 120, 255, 270);
    nen = ui::make<QLineEdit>(w, "nen", 360, 480, 375, 405);
    gatu = ui::make<QLineEdit>(w, "gatu", 1080, 480, 375, 405);
    nichi = ui::make<QLineEdit>(w, "nichi", 1800, 480, 375, 405);
    Label9 = ui::label(w, "Label9", QStringLiteral("年"), 720, 600, 255, 255);
    Label7 = ui::label(w, "Label7", QStringLiteral("月"), 1440, 600, 255, 255);
    Label8 = ui::label(w, "Label8", QStringLiteral("日"), 2280, 600, 255, 255);
    Command1 = ui::button(w, "Command1", QStringLiteral("OK(&R)"), 2640, 360, 975, 495);
    Label4 = ui::label(w, "Label4", QStringLiteral("値段"), 240, 1080, 615, 375);
    Text2 = ui::make<QLineEdit>(w, "Text2", 960, 960, 1815, 405);
    Command10 = ui::button(w, "Command10", QStringLiteral("CLR"), 2760, 960, 495, 375);
    Label3 = ui::label(w, "Label3", QStringLiteral("項目"), 120, 1560, 495, 255);
    Text3 = ui::make<QLineEdit>(w, "Text3", 600, 1440, 375, 390);
    Combo1 = ui::make<ui::DropDownCombo>(w, "Combo1", 960, 1440, 1935, 390);
    Label6 = ui::label(w, "Label6", QStringLiteral("品目"), 120, 1920, 495, 255);
    Text4 = ui::make<QLineEdit>(w, "Text4", 600, 1920, 2175, 360);
    Command11 = ui::button(w, "Command11", QStringLiteral("登録"), 120, 2280, 495, 375);
    // Stays hidden until the user edits Text4; addItemName() hides it again once the list shows
    // the result.
    Command11->hide();
    List1 = ui::make<QListWidget>(w, "List1", 600, 2280, 2175, 2430);
    Label5 = ui::label(w, "Label5", QStringLiteral("口座"), 3600, 840, 495, 255);
    Combo2 = ui::make<ui::DropDownCombo>(w, "Combo2", 3360, 1200, 1935, 390);
    Label1 = ui::label(w, "Label1", {}, 4440, 840, 855, 375);
    Label2 = ui::label(w, "Label2", QStringLiteral("口座(先)"), 5520, 840, 1815, 255);
    ui::setBackground(Label2, Qt::white);
    ui::setForeground(Label2, Qt::black);
    // Belongs to the transfer controls, which showCategory() shows only for a category that is a
    // transfer.
    Label2->hide();
    Grid1 = new ui::Grid(5, w);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    ui::placeTwips(Grid1, 3000, 1560, 4935, 3615);
    Grid1->setFont(ui::namedFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    Command2 = ui::button(w, "Command2", QStringLiteral("削除"), 8160, 1080, 975, 615);
    Command4 = ui::button(w, "Command4", QStringLiteral("日付ｿｰﾄ"), 8160, 2040, 975, 615);
    Label10 = ui::label(w, "Label10", QStringLiteral("残高"), 600, 4920, 495, 255);
    zandaka = ui::make<QLineEdit>(w, "zandaka", 1200, 4800, 1455, 405);

    // The casts give the list one element type; without them the compiler cannot deduce it from
    // the different pointer classes.
    for (QWidget* input : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text4),
                           static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2)})
        ui::setBackground(input, ui::kLightGreen);
    ui::setBackground(zandaka, ui::kGrey);

    // These are empty in the first frame, and each of their fonts is an engine of its own to
    // load and shape with: set after it (callgrind to the first frame on the demo book: 121.7 M
    // instructions with them set here, 115.2 M).
    ui::afterFirstFrame(this, [this] {
        Text3->setFont(ui::namedFont(QStringLiteral("標準ゴシック"), 12));
        Combo1->setFont(ui::namedFont(QStringLiteral("System"), 13.5));
        Text4->setFont(ui::namedFont(QStringLiteral("ＭＳ ゴシック"), 12));
        List1->setFont(ui::namedFont(QStringLiteral("ＭＳ ゴシック"), 12));
        Label1->setFont(ui::namedFont(QStringLiteral("ＭＳ ゴシック"), 18));
    });

    // The filter watches both the box and its inner line edit, so a key press is noticed whichever
    // of them receives it. Combo2 has to be editable, as lineEdit() returns null otherwise.
    Combo2->installEventFilter(this);
    Combo2->lineEdit()->installEventFilter(this);
    connect(Combo2, &ui::DropDownCombo::dropDown, this, &Form1::accountListDropDown);
    // QComboBox::activated comes only from a choice by the user. Code that sets the index, as
    // onActivated() does, must call accountSelection() itself.
    connect(Combo2, &QComboBox::activated, this, [this] { accountSelection(); });
}

// Built on first use, in the place, order and colours that buildControls would give it: the
// start-up saves 1.7 M instructions, about 0.6 ms, and 30 KiB.
ui::DropDownCombo* Form1::buildOtherAccountBox() {
    auto* box = ui::make<ui::DropDownCombo>(canvas_, "Combo3", 5400, 1200, 1935, 390);
    // Without an explicit hide, a box built before the window is shown would appear together with
    // its parent.
    box->hide();
    // A child created late would lie on top of its siblings. The box reaches down to 1200 + 390 =
    // 1590 and Grid1 starts at 1560, so it would cover the grid's top edge.
    box->stackUnder(Grid1);
    // Inserts the box directly after Command2 in the chain from orderTabs(), so zandaka now
    // follows the box.
    QWidget::setTabOrder(Command2, box);
    ui::setBackground(box, ui::kLightGreen);
    connect(box, &ui::DropDownCombo::dropDown, this, &Form1::otherAccountsDropDown);
    return box;
}

// Built on first use: the start-up saves 0.5 M instructions, about 0.2 ms, and 20 KiB.
QListWidget* Form1::buildSearchResultList() {
    // Spans 5280 to 8295 across, over the right part of Grid1, which ends at 7935. Being created
    // later, it lies above the grid and needs no restacking.
    auto* list = ui::make<QListWidget>(canvas_, "List2", 5280, 480, 3015, 4080);
    list->hide();
    QWidget::setTabOrder(Command4, list);
    ui::followWindow(this, {list, ui::Follow::RightAndBottomEdges});
    return list;
}

// Entries appear on the bar in the order they are added. A top-level menu is reached through its
// menuAction(), which is what the member keeps, while enmenu and komenu are plain actions that
// trigger directly from the bar.
void Form1::buildMenu() {
    QMenuBar* bar = menuBar();
    enmenu = menuAction(this, "enmenu", QStringLiteral("終了(&E)"));
    // Goes through close() so that closeEvent() runs and ends the program just as the window's own
    // close button does.
    connect(enmenu, &QAction::triggered, this, &QWidget::close);
    bar->addAction(enmenu);

    QMenu* print = bar->addMenu(QStringLiteral("印刷"));
    mnupr = print->menuAction();
    mnupr->setObjectName(QStringLiteral("mnupr"));
    mnukongetu = menuAction(print, "mnukongetu", QStringLiteral("現表示の印刷"));
    mnutukigoto = menuAction(print, "mnutukigoto", QStringLiteral("月指定印刷"));
    mnunenkan = menuAction(print, "mnunenkan", QStringLiteral("年間集計…"));
    mnucsv = menuAction(print, "mnucsv", QStringLiteral("CSVに書き出す…"));
    print->addActions({mnukongetu, mnutukigoto, mnunenkan, mnucsv});

    komenu = menuAction(this, "komenu", QStringLiteral("項目別"));
    bar->addAction(komenu);

    QMenu* balances = bar->addMenu(QStringLiteral("残高"));
    mnuzan = balances->menuAction();
    mnuzan->setObjectName(QStringLiteral("mnuzan"));
    zanmenu = menuAction(balances, "zanmenu", QStringLiteral("残高表示、合計登録"));
    suimenu = menuAction(balances, "suimenu", QStringLiteral("合計の推移"));
    mnuzansuii = menuAction(balances, "mnuzansuii", QStringLiteral("残高の推移（記入から）"));
    balances->addActions({zanmenu, suimenu, mnuzansuii});

    QMenu* search = bar->addMenu(QStringLiteral("検索"));
    kensaku = search->menuAction();
    kensaku->setObjectName(QStringLiteral("kensaku"));
    mnuhinken = menuAction(search, "mnuhinken", QStringLiteral("品目による検索"));
    mnukensaku = menuAction(search, "mnukensaku", QStringLiteral("値段による検索"));
    search->addActions({mnuhinken, mnukensaku});

    QMenu* settings = bar->addMenu(QStringLiteral("設定"));
    settei = settings->menuAction();
    settei->setObjectName(QStringLiteral("settei"));
    kozahen = menuAction(settings, "kozahen", QStringLiteral("口座名変更"));
    komohen = menuAction(settings, "komohen", QStringLiteral("項目名変更"));
    yosans = menuAction(settings, "yosans", QStringLiteral("予算設定"));
    bairitu = menuAction(settings, "bairitu", QStringLiteral("項目別グラフの倍率"));
    mnushufuku = menuAction(settings, "mnushufuku", QStringLiteral("繰越の修復"));
    settings->addActions({kozahen, komohen, yosans, bairitu});
    settings->addSeparator();
    settings->addAction(mnushufuku);
    mnubackup = menuAction(settings, "mnubackup", QStringLiteral("バックアップから戻す…"));
    settings->addAction(mnubackup);
    mnutorikomi = menuAction(settings, "mnutorikomi", QStringLiteral("明細の取り込み…"));
    settings->addAction(mnutorikomi);
    settings->addSeparator();
    mnuchosei = menuAction(settings, "mnuchosei", QStringLiteral("残高の調整…"));
    mnuteiki = menuAction(settings, "mnuteiki", QStringLiteral("定期の記入…"));
    settings->addActions({mnuchosei, mnuteiki});
    connect(bairitu, &QAction::triggered, this, &Form1::askGraphScale);
    connect(mnushufuku, &QAction::triggered, this, &Form1::repairCarryOvers);

    // Its place between the settings and help menus decides where anything it adds to the bar will
    // stand.
    buildUndoMenu();

    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    MNUHLP = help->menuAction();
    MNUHLP->setObjectName(QStringLiteral("MNUHLP"));
    MNUINDEX = menuAction(help, "MNUINDEX", QStringLiteral("目次"));
    MNUKEYWORD = menuAction(help, "MNUKEYWORD", QStringLiteral("キーワードで検索"));
    help->addActions({MNUINDEX, MNUKEYWORD});
}

// Qt would otherwise tab in the order of creation. A control added to the window needs a place in
// this list too, and must exist before the list is built.
void Form1::orderTabs() {
    // Combo3 comes after Command2 and List2 after Command4 when they are built.
    const QList<QWidget*> order = {Combo1,   Text2,    Combo2,    List1,    Grid1,    nen,
                                   gatu,     nichi,    Command1,  Text3,    Command2, zandaka,
                                   Text4,    Command4, Command8,  Command9, Command3, Command5,
                                   Command6, Command7, Command10, Command11};
    ui::chainTabOrder(order);
}

// The base class handles the event first, and its result is returned unchanged. Activation also
// comes when the user returns from another window or a closed dialog, so the account goes back to
// cash then as well.
bool Form1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        onActivated();
        offerRecurringOnNewDay();
    }
    return handled;
}

// Acts before the box sees the key and does not consume it: the base filter returns false, so the
// key still reaches its target.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == Combo2 || watched == Combo2->lineEdit()))
        showLedgerWithoutWriting();
    return QMainWindow::eventFilter(watched, event);
}

// The main window lives for the whole run: closing it ends the program, other windows too.
void Form1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Qt by itself quits only when the last window closes, so an open second window would keep the
    // program running.
    QCoreApplication::quit();
}

// Leaves cash as the single entry; the full list is read when the user opens the box, through
// accountListDropDown().
void Form1::onActivated() {
    Combo2->clear();
    Combo2->addItem(store::cashName());
    Combo2->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the selection is handled by this
    // direct call.
    accountSelection();
}

void Form1::printMessage(const QString& message) {
    canvas_->print(message);
}

void Form1::showStatus(const store::Status& status) {
    if (!status) ui::showOutcome(Label12, status);
}

// The width is folded before anything else, so the empty check, the file and the session all work
// on the same text. An empty answer changes nothing.
void Form1::askGraphScale() {
    const QString typed = text::foldWidth(
        ui::askText(this, QStringLiteral("グラフの倍率を％で入力してください."),
                    QStringLiteral("項目別グラフの倍率(%)設定"), session_.graphScale));
    if (typed.isEmpty()) return;
    const store::Status written = ledger::saveGraphScale(session_.dir, typed);
    ui::showOutcome(Label12, written);
    // The session takes the new scale only after the file has been written, so a failed save
    // leaves the old value in use. The text and its number must change together.
    if (!written) return;
    session_.graphScale = typed;
    session_.graphScalePercent = text::valueOf(typed);
}

// Re-derives carry-over lines and balance files from the entries, after the user has seen
// each value that will change.
void Form1::repairCarryOvers() {
    const ledger::BookCheck check = ledger::checkBook(session_.dir, session_.startMonth);
    if (!check.status) return showStatus(check.status);
    if (check.mismatches.empty()) {
        Label12->setText(QStringLiteral("繰越と残高は合っています"));
        return;
    }
    // Declining ends here, before the command starts, so nothing is written.
    if (!ui::askYesNo(this, QStringLiteral("繰越の修復"), ledger::repairQuestion(check))) return;
    const store::Status repaired =
        ui::runBookCommand(session_.history, session_.dir, ledger::carryOverRepairName(), [&] {
            // Receives the same check the question was built from, so the repair works from the
            // differences the user agreed to.
            return ledger::repairBook(session_.book(), check);
        }).status;
    ui::showOutcome(Label12, repaired ? QStringLiteral("繰越と残高を直しました") : repaired.message,
                    !repaired);
    // Runs after a failure as well, so the window is refreshed whatever the repair managed to
    // change.
    ledgerReload();
}

}  // namespace app
