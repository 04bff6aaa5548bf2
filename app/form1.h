#pragma once

#include <QDate>
#include <QMainWindow>
#include <optional>
#include <vector>

#include "app/session.h"
#include "store/status.h"
#include "ui/on_first_use.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace ledger {
struct CategoryChoice;
}  // namespace ledger

namespace ui {
class Canvas;
class DropDownCombo;
class Grid;
class HelpViewer;
}  // namespace ui

namespace app {

// The ledger window: the month of one account, the entry form and the menu bar.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the whole start-up on the session's book.
    explicit Form1(Session& session, QWidget* parent = nullptr);

    Session& session() { return session_; }
    ui::Canvas* canvas() const { return canvas_; }

    // The shared procedures of the window.
    void ledgerReload();
    // After the book's files were replaced as a whole: nothing shown or kept from before is
    // written back, and no change from before can be taken back.
    void bookReplaced();
    void accountSelection();
    void accountListDropDown();
    void showLedgerWithoutWriting();
    void printMessage(const QString& message);
    // Fills a box as its list opens; prints `missing` and leaves it empty without entries.
    void refillOrReport(ui::DropDownCombo* box, const std::optional<QStringList>& entries,
                        const QString& missing);
    QString currentAccount() const;  // two digits, empty when no entry is chosen
    text::MonthKey shownMonth() const;

    // The entry form.
    void categoryNamesDropDown();
    void categoryChosen(int position);
    void codeTyped();
    void otherAccountsDropDown();
    void addItemName();
    void evaluatePrice(bool leavingForRegistering);
    void clearPrice();
    void registerEntry();
    // Days and months.
    void stepYear(bool up);
    void stepMonth(bool up);
    void stepDay(bool up);
    // Deleting and sorting.
    void deleteSelectedEntry();
    void sortByDate();
    // The item list.
    void chooseItem(const QString& item);
    void removeItem(const QString& item);
    // Takes back the newest change of the run not yet taken back.
    void takeBack();
    // Once a day: asks whether to book the recurring entries due by today, and books them as
    // one step.
    void offerRecurring();
    // Clicks on ledger rows; false for a row that holds no entry.
    bool copyRow(int row);
    void deleteRow(int row);
    // Searches, printing and help.
    void searchByItem();
    void searchByPrice();
    void printShownLedger();
    ui::HelpViewer* helpViewer();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* Command10;
    QPushButton* Command11;
    QLineEdit* nen;
    QLineEdit* gatu;
    QLineEdit* nichi;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* zandaka;
    ui::DropDownCombo* Combo1;
    ui::DropDownCombo* Combo2;
    // The other account of a transfer and the search result: built on first use.
    ui::OnFirstUse<ui::DropDownCombo> Combo3{[this] { return buildOtherAccountBox(); }};
    QListWidget* List1;
    ui::OnFirstUse<QListWidget> List2{[this] { return buildSearchResultList(); }};
    ui::Grid* Grid1;

    QAction* enmenu;
    QAction* mnupr;
    QAction* mnukongetu;
    QAction* mnutukigoto;
    QAction* mnunenkan;  // a year's table
    QAction* mnucsv;     // every entry as CSV
    QAction* komenu;
    QAction* mnuzan;
    QAction* zanmenu;
    QAction* suimenu;
    QAction* mnuzansuii;  // the balance history computed from the entries
    QAction* kensaku;
    QAction* mnuhinken;
    QAction* mnukensaku;
    QAction* settei;
    QAction* kozahen;
    QAction* komohen;
    QAction* yosans;
    QAction* bairitu;
    QAction* mnushufuku;
    QAction* mnumodosu;
    QAction* mnubackup;    // restoring a snapshot of the book
    QAction* mnutorikomi;  // importing a statement
    QAction* mnuchosei;    // adjusting an account's balance to the real one
    QAction* mnuteiki;     // the recurring entries
    QAction* MNUHLP;
    QAction* MNUINDEX;
    QAction* MNUKEYWORD;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The reload; the balance file receives the balance shown when the month is that one.
    void showLedger(const text::MonthKey& balanceWrittenIn);
    void buildControls();
    ui::DropDownCombo* buildOtherAccountBox();
    QListWidget* buildSearchResultList();
    void buildMenu();
    void buildUndoMenu();
    void orderTabs();
    void load();
    void onActivated();
    void askGraphScale();
    void repairCarryOvers();
    void wireRecurring();
    void offerRecurringOnNewDay();
    // A failure's message and a beep; nothing when the status is a success, so that what a
    // reload finds never hides the message of the command before it.
    void showStatus(const store::Status& status);
    void wireEntryForm();
    void wireDates();
    void wireItemList();
    void wireSearch();
    void wirePrint();
    void wireHelp();
    void showSearchResult(const QStringList& lines);
    void showDate(const text::MonthKey& month);
    void showItems(const QStringList& entries);
    // The items and transfer controls of the category at `position` (-1: none).
    ledger::CategoryChoice showCategory(int position);
    std::vector<QWidget*> transferControls() const;
    bool yearOrDayKey(QLineEdit* field, QEvent* event);
    bool holdsRegistering();
    bool monthKey(QEvent* event);
    bool itemListMouse(QEvent* event);
    bool itemListKey(QEvent* event);
    // The month check of every date command: false, with the message and a beep, when the
    // year or month cannot name a month file.
    bool monthUsable();
    QStringList gridRow(int row) const;

    Session& session_;
    ui::Canvas* canvas_;
    // The item the click that begins a double click chose, and the release that ends it.
    std::optional<QString> chosenItem_;
    // What Text2 was read from when it was left, until it changes again. A reading that left
    // text unread as the user went for Command1 holds that registering, so the message is seen.
    struct PriceShown {
        QString typed;
        bool holdNextRegistering = false;
    };
    std::optional<PriceShown> priceShown_;
    bool afterItemDoubleClick_ = false;
    // The recurring entries are offered once the book is open, and again on each new day.
    bool bookOpen_ = false;
    std::optional<QDate> recurringOffered_;
    QTimer* midnight_;
};

}  // namespace app
