/*
 * Opens the windows of the main menu on a small book and checks focus, captions, messages and the
 * files that are saved. init builds the data directory, the file system, the book and the main
 * window in that order, and cleanup takes them down in reverse. Windows that do not block are
 * opened through choose, which returns them once they are active. For modal ones the test queues a
 * timer before it triggers the action, because the trigger does not return while they are open.
 * The file system can report its writes, which lets one test look at the cursor during a save.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/form1.h"
#include "reports/form2.h"
#include "reports/nenkan.h"
#include "support/controls.h"
#include "support/cp932_bytes.h"
#include "support/documents_folder.h"
#include "support/faulty_file_system.h"
#include "support/input_dialogs.h"
#include "support/open_windows.h"
#include "support/questions.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/beep.h"
#include "ui/drop_down_combo.h"
#include "ui/event_hook.h"
#include "ui/qt_translation.h"

namespace {

using support::cp932;
using support::openWindow;
using support::windowsNamed;

// "収入,給料," and 15 further category lines, each ended by CR LF.
QByteArray sixteenCategories() {
    QByteArray bytes = cp932("収入,給料,\r\n");
    for (int k = 2; k <= 16; ++k) bytes += "c" + QByteArray::number(k) + ",\r\n";
    return bytes;
}

// The controls that Tab visits, from the one focused when the window opens round to it.
QStringList focusOrder(QWidget* window) {
    QWidget* first = window->focusWidget();
    if (!first) return {};
    QStringList names = {first->objectName()};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if (w->parentWidget() == window && (w->focusPolicy() & Qt::TabFocus))
            names.append(w->objectName());
    return names;
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuOpensOneWindowAndClosingReturnsToCash_data();
    void menuOpensOneWindowAndClosingReturnsToCash();
    void escapeAndCtrlWCloseTheWindow_data();
    void escapeAndCtrlWCloseTheWindow();
    void escapeClosesAnOpenListFirst();
    void ctrlWClosesTheModalWindows();
    void komenuHandsOverTheMonthShown();
    void form2OpensTheYearTableOfItsMonth();
    void csvMenuWritesEveryEntryIntoTheFileNamed();
    void categoryEditorChecksLinesSavesAndCloses();
    void accountEditorCreatesFilesOrShowsTheLimit();
    void accountEditorAsksBeforeNamesMove();
    void accountEditorRefusesALineWithoutAName_data();
    void accountEditorRefusesALineWithoutAName();
    void accountEditorWaitsWhileItWritesManyFiles();
    void budgetEditorSavesOneLinePerCategory();
    void reportBoxUsesAFixedPitchFont();
    void tabLeavesTheMultiLineBox_data();
    void tabLeavesTheMultiLineBox();
    void qtJapaneseArrivesWithTheFirstInput();
    void qtDialogButtonsReadJapanese();

private:
    QWidget* choose(const char* action, const QString& window);
    QString path(const char* name) const { return data_->path(QString::fromUtf8(name)); }
    QByteArray bytes(const char* name) const { return data_->read(QString::fromUtf8(name)); }
    void write(const char* name, const QByteArray& content) {
        data_->write(QString::fromUtf8(name), content);
    }

    // Declared in the order in which they depend on one another, so the automatic destruction runs
    // the right way round too.
    std::unique_ptr<support::WindowDataDir> data_;
    std::unique_ptr<support::FaultyFileSystem> fs_;
    std::unique_ptr<support::WindowBook> book_;
    std::unique_ptr<app::Form1> main_;
};

// The book has cash at 0 and one account, 銀行, at 700. The date is set first, so that the main
// window starts in April 2026 and month files end in 2604.
void WindowsTest::init() {
    text::clock().set(QDate(2026, 4, 10));
    data_ = std::make_unique<support::WindowDataDir>();
    write("Z00", " 0 \r\n");
    write("Z01", " 700 \r\n");
    write("口座名.dat", cp932("銀行\r\n"));
    write("menuna.dat", sixteenCategories());
    fs_ = std::make_unique<support::FaultyFileSystem>();
    book_ = std::make_unique<support::WindowBook>(*fs_, data_->prefix());
    main_ = support::startForm1(book_->session);
    QVERIFY(main_);
}

// The book refers to the file system and the window to the book's session, so the window goes
// first and the directory last.
void WindowsTest::cleanup() {
    main_.reset();
    book_.reset();
    fs_.reset();
    data_.reset();
}

// Returns null if no window of that name opens or it does not become active in time, so callers
// check the result before using it. It suits windows that do not block: with a modal one the
// trigger would return after the window had gone.
QWidget* WindowsTest::choose(const char* action, const QString& window) {
    support::control<QAction>(main_.get(), action)->trigger();
    QWidget* opened = openWindow(window);
    if (!opened || !QTest::qWaitFor([&] { return QApplication::activeWindow() == opened; }))
        return nullptr;
    return opened;
}

void WindowsTest::menuOpensOneWindowAndClosingReturnsToCash_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // The first name is the control that has the focus when the window opens; the others follow in
    // Tab order.
    QTest::addColumn<QStringList>("tabOrder");
    QTest::newRow("komenu opens Form2")
        << "komenu"
        << "Form2"
        << "項目別" << QStringList{"Text1", "List1",    "Command1", "Command2",
                                   "List2", "Command3", "Command4", "Command5"};
    QTest::newRow("zanmenu opens Form7")
        << "zanmenu"
        << "Form7"
        << "各口座の残高" << QStringList{"Grid1", "Command1", "Command2"};
    QTest::newRow("suimenu opens zengrph") << "suimenu"
                                           << "zengrph"
                                           << "全合計の推移" << QStringList{"Command1", "Command2"};
    QTest::newRow("mnuzansuii opens zansuii")
        << "mnuzansuii"
        << "zansuii"
        << "残高の推移（記入から）"
        << QStringList{"Text1", "Text2", "Command3", "Command2", "List1", "Command1"};
    QTest::newRow("mnunenkan opens nenkan")
        << "mnunenkan"
        << "nenkan"
        << "年間集計" << QStringList{"Text1",  "Command1", "Command2", "Grid1",
                                     "Combo1", "Command3", "Command4", "Command5"};
    // Command1 has the focus at first although it lies beyond the right edge of the window, as
    // accountEditorCreatesFilesOrShowsTheLimit checks.
    QTest::newRow("kozahen opens Form3")
        << "kozahen"
        << "Form3"
        << "口座名変更" << QStringList{"Command1", "Text1", "Command2"};
    QTest::newRow("komohen opens Form4") << "komohen"
                                         << "Form4"
                                         << "項目名変更" << QStringList{"Text1", "Command1"};
    QTest::newRow("yosans opens Form5") << "yosans"
                                        << "Form5"
                                        << "予算設定" << QStringList{"Text1", "Command1", "List1"};
    QTest::newRow("mnutukigoto opens Form6")
        << "mnutukigoto"
        << "Form6"
        << "印刷したい月指定"
        << QStringList{"Combo1",   "Combo2",   "Combo3", "Combo4", "Command1", "Command2",
                       "Command3", "Command4", "Text1",  "Text2",  "Option1",  "Option2"};
}

void WindowsTest::menuOpensOneWindowAndClosingReturnsToCash() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QStringList, tabOrder);
    const QByteArray name = action.toLatin1();

    // The QPointer turns null when the window is deleted, which is how the test sees below that
    // closing it also frees it.
    QPointer<QWidget> opened = choose(name, window);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), caption);
    QCOMPARE(focusOrder(opened), tabOrder);
    QVERIFY(main_->isEnabled());  // not blocked by the new window

    // Choosing the same item again has to bring the open window to the front, not make a second
    // one: the pointer is the same and the count stays 1.
    main_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main_.get());
    QCOMPARE(choose(name, window), opened.data());
    QCOMPARE(windowsNamed(window), 1);

    main_->Combo2->addItem(QStringLiteral("銀行"));
    // Moved off the first entry beforehand, so that the return to 現金 when the window closes can be
    // seen.
    main_->Combo2->setCurrentIndex(1);
    opened->close();
    // Deletion and activation come through the event loop, so both are waited for.
    QTRY_VERIFY(opened.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), main_.get());
    QCOMPARE(main_->Combo2->currentText(), QStringLiteral("現金"));
}

void WindowsTest::escapeAndCtrlWCloseTheWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("editor");  // text is typed into its Text1 first
    QTest::newRow("Form2") << "komenu"
                           << "Form2" << false;
    QTest::newRow("Form7") << "zanmenu"
                           << "Form7" << false;
    QTest::newRow("zengrph") << "suimenu"
                             << "zengrph" << false;
    QTest::newRow("zansuii") << "mnuzansuii"
                             << "zansuii" << false;
    QTest::newRow("nenkan") << "mnunenkan"
                            << "nenkan" << false;
    QTest::newRow("Form6") << "mnutukigoto"
                           << "Form6" << false;
    QTest::newRow("Form3") << "kozahen"
                           << "Form3" << true;
    QTest::newRow("Form4") << "komohen"
                           << "Form4" << true;
    QTest::newRow("Form5") << "yosans"
                           << "Form5" << true;
    QTest::newRow("help") << "MNUINDEX"
                          << "HelpViewer" << false;
}

// The key goes to the focused control, as a user's would; an editor closed so saves nothing.
void WindowsTest::escapeAndCtrlWCloseTheWindow() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(bool, editor);
    // Compared after each key: neither opening a window nor closing it with unsaved text may
    // change a file.
    const auto before = data_->files();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier},
                {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const auto& k : keys) {
        QWidget* opened = choose(action.toLatin1(), window);
        QVERIFY2(opened, k.name);
        if (editor) {
            auto* text = support::control<QPlainTextEdit>(opened, "Text1");
            // The key has to work from inside the text box too, where an editor could take it for
            // itself.
            text->setFocus();
            QTest::keyClicks(text, QStringLiteral("typed"));
        }
        QWidget* focused = QApplication::focusWidget();
        // A window without a focused control gets the key directly.
        QTest::keyClick(focused ? focused : opened, k.key, k.modifiers);
        QVERIFY2(!openWindow(window), k.name);
        // The closed window is still waiting for its deletion. Carrying that out now keeps the
        // next round from meeting the old window when it opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // before reopening
        QCOMPARE(data_->files(), before);
    }
}

// The windows that run modally close with Ctrl+W as well as with Escape.
void WindowsTest::ctrlWClosesTheModalWindows() {
    for (const char* action : {"mnubackup", "mnutorikomi", "mnuchosei", "mnuteiki"}) {
        bool pressed = false;
        // Queued before the trigger, so it runs in the event loop of the modal window. The key is
        // sent once that window is active, because a shortcut does not work in an inactive one.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            pressed = QTest::qWaitForWindowActive(modal);
            QWidget* focused = modal->focusWidget();
            QTest::keyClick(focused ? focused : modal, Qt::Key_W, Qt::ControlModifier);
        });
        // Should the key not close it, the window is closed here so that the test goes on.
        bool stillOpen = false;
        QTimer::singleShot(2000, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                stillOpen = true;
                modal->close();
            }
        });
        support::control<QAction>(main_.get(), action)->trigger();
        // Stays false when no modal window came up, so an action that does nothing cannot pass.
        QVERIFY2(pressed, action);
        QVERIFY2(!stillOpen, action);
    }
}

// Escape in an open drop-down list closes the list, not the window around it.
void WindowsTest::escapeClosesAnOpenListFirst() {
    QWidget* form6 = choose("mnutukigoto", QStringLiteral("Form6"));
    QVERIFY(form6);
    auto* combo = support::control<ui::DropDownCombo>(form6, "Combo1");
    combo->setFocus();
    combo->showPopup();
    QWidget* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The open list has the keyboard, so the key goes to the list's view and not to the combo box.
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(openWindow(QStringLiteral("Form6")));
    // With the list closed, the same key on the combo box reaches the window and closes it.
    QTest::keyClick(combo, Qt::Key_Escape);
    QVERIFY(!openWindow(QStringLiteral("Form6")));
}

void WindowsTest::komenuHandsOverTheMonthShown() {
    // Away from the pinned April 2026, so the key 9604 can come only from the two fields and not
    // from the clock.
    main_->nen->setText(QStringLiteral("96"));
    main_->gatu->setText(QStringLiteral("04"));
    auto* first = qobject_cast<reports::Form2*>(choose("komenu", QStringLiteral("Form2")));
    QVERIFY(first);
    QCOMPARE(first->month().key(), QStringLiteral("9604"));

    main_->gatu->setText(QStringLiteral("05"));
    main_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main_.get());
    // The window is already open. Choosing the item again returns the same one and still hands
    // over the month now shown, 9605.
    QCOMPARE(choose("komenu", QStringLiteral("Form2")), first);
    QCOMPARE(first->month().key(), QStringLiteral("9605"));
}

void WindowsTest::form2OpensTheYearTableOfItsMonth() {
    main_->nen->setText(QStringLiteral("99"));
    main_->gatu->setText(QStringLiteral("12"));
    auto* form2 = qobject_cast<reports::Form2*>(choose("komenu", QStringLiteral("Form2")));
    QVERIFY(form2);
    QTest::mouseClick(form2->Command5, Qt::LeftButton);
    QTRY_VERIFY(openWindow(QStringLiteral("nenkan")));
    auto* table = qobject_cast<reports::nenkan*>(openWindow(QStringLiteral("nenkan")));
    QVERIFY(table);
    // The two-digit year 99 is read as 1999, and that year has to travel from the main window
    // through Form2 to the table.
    QCOMPARE(table->year(), 1999);
    QCOMPARE(windowsNamed(QStringLiteral("nenkan")), 1);
}

// A name without a folder goes into the documents folder; a file there is replaced only when
// the user agrees.
void WindowsTest::csvMenuWritesEveryEntryIntoTheFileNamed() {
    support::DocumentsFolder documents;
    // The entry lies in March while the clock stands in April, so the export must reach beyond the
    // month shown. Its category 2 appears in the file by name, as c2.
    write("G002603.d20", cp932("\"0305パン\",2,300\r\n"));
    const QString csv = documents.filePath(QStringLiteral("entries.csv"));
    QString proposed;
    QString question;
    const auto answer = [&](bool replace) {
        // The timer fires after this function has returned, so replace is captured by value. The
        // other variables belong to the test and live long enough.
        QTimer::singleShot(0, [&, replace] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            proposed = dialog->textValue();
            dialog->setTextValue(QStringLiteral("entries.csv"));
            // The answer is prepared before accept(), since accepting the name may bring up the
            // question at once.
            support::answerNextQuestion(replace ? QMessageBox::Yes : QMessageBox::No, &question);
            dialog->accept();
        });
    };
    auto* mnucsv = main_->findChild<QAction*>(QStringLiteral("mnucsv"));
    answer(true);
    mnucsv->trigger();
    QCOMPARE(proposed, QStringLiteral("MOZURA.csv"));
    // No such file existed yet, so nothing had to be asked.
    QVERIFY(question.isEmpty());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // UTF-8 after its byte order mark.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") +
                                 QStringLiteral("日付,口座,項目,品目,支出,収入,相手口座\r\n"
                                                "2026-03-05,現金,c2,パン,300,,\r\n")
                                     .toUtf8());
    file.close();
    QCOMPARE(main_->Label12->text(),
             QStringLiteral("1 件の明細を ") + csv + QStringLiteral(" に書き出しました"));

    // Other content takes the file's place, so that a refused replacement can be told from one
    // that wrote the same entries again.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("kept");
    file.close();
    answer(false);
    mnucsv->trigger();
    QCOMPARE(question, csv + QStringLiteral(" はもうあります。置き換えますか？"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

void WindowsTest::categoryEditorChecksLinesSavesAndCloses() {
    QPointer<QWidget> form4 = choose("komohen", QStringLiteral("Form4"));
    QVERIFY(form4);
    auto* text = support::control<QPlainTextEdit>(form4, "Text1");
    auto* message = support::control<QLabel>(form4, "Label1");
    auto* save = support::control<QPushButton>(form4, "Command1");
    QCOMPARE(text->blockCount(), 17);  // 16 lines, each followed by its break

    text->appendPlainText(QStringLiteral("x"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("行数は16にしてください(現在 18)"));
    QVERIFY(form4->isVisible());
    // A refused save leaves the file exactly as it was.
    QCOMPARE(bytes("menuna.dat"), sixteenCategories());

    // Parts 0 to 15 are the 16 category lines. With the final break or without it the count is
    // accepted, and the file follows the text: chop(2) below takes the last CR LF off the expected
    // bytes.
    text->setPlainText(text->toPlainText().section(u'\n', 0, 15));  // no final break
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY(form4.isNull());
    QByteArray saved = sixteenCategories();
    saved.chop(2);
    QCOMPARE(bytes("menuna.dat"), saved);

    form4 = choose("komohen", QStringLiteral("Form4"));
    support::control<QPlainTextEdit>(form4, "Text1")->setPlainText(QStringLiteral("y"));
    form4->close();  // the close box saves nothing
    QTRY_VERIFY(form4.isNull());
    QCOMPARE(bytes("menuna.dat"), saved);
}

void WindowsTest::accountEditorCreatesFilesOrShowsTheLimit() {
    QPointer<QWidget> form3 = choose("kozahen", QStringLiteral("Form3"));
    QVERIFY(form3);
    auto* text = support::control<QPlainTextEdit>(form3, "Text1");
    auto* message = support::control<QLabel>(form3, "Label1");
    auto* save = support::control<QPushButton>(form3, "Command2");
    auto* exit = support::control<QPushButton>(form3, "Command1");
    // The button lies outside the visible part of the window and yet has the focus, while the text
    // box and the message must fit inside.
    QVERIFY(exit->geometry().left() >= form3->width());
    QCOMPARE(form3->focusWidget(), exit);
    QVERIFY(text->geometry().bottom() < form3->height());
    QVERIFY(message->geometry().bottom() < form3->height());

    QString many;
    // One account more than the 30 that are allowed.
    for (int n = 1; n <= 31; ++n) many += QStringLiteral("a%1\n").arg(n);
    text->setPlainText(many);
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("口座数は 30以下にしてください"));
    // The limit is checked before anything is created, so the second account has no file yet.
    QVERIFY(!QFile::exists(path("Z02")));

    text->setPlainText(text->toPlainText().section(u'\n', 0, 1));  // "a1", "a2" without break
    const support::InputDialogAnswers zero({QStringLiteral("0")});
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY(form3.isNull());
    QCOMPARE(bytes("口座名.dat"), QByteArray("a1\r\na2"));
    QCOMPARE(bytes("Z01"), QByteArray(" 700 \r\n"));
    QCOMPARE(bytes("Z02"), QByteArray(" 0 \r\n"));
    // The new account starts its month with the 0 that was typed, and the renamed one carries its
    // 700 over.
    QCOMPARE(bytes("G022604.d20"), cp932("\"0401繰越\",1, 0\r\n"));
    QCOMPARE(bytes("G012604.d20"), cp932("\"0401繰越\",1, 700\r\n"));
}

// Accounts are their line numbers: a save with fewer lines asks first, naming each account
// that moves with its balance.
void WindowsTest::accountEditorAsksBeforeNamesMove() {
    write("口座名.dat", cp932("銀行\r\n郵便\r\n"));
    write("Z02", " 1200 \r\n");
    // The cases build on one another. No leaves two names in the file, Yes then leaves 郵便 alone,
    // and the third case replaces that one line with another, so the count stays the same and
    // nothing is asked.
    const struct {
        QMessageBox::StandardButton answer;
        const char* typed;
        bool asks;
        QByteArray saved;
    } cases[] = {
        {QMessageBox::No, "郵便\n", true, cp932("銀行\r\n郵便\r\n")},
        {QMessageBox::Yes, "郵便\n", true, cp932("郵便\r\n")},
        {QMessageBox::No, "信金\n", false, cp932("信金\r\n")},  // renamed in place
    };
    for (const auto& c : cases) {
        QPointer<QWidget> form3 = choose("kozahen", QStringLiteral("Form3"));
        QVERIFY(form3);
        auto* text = form3->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        auto* save = form3->findChild<QPushButton*>(QStringLiteral("Command2"));
        QVERIFY2(text && save, "Text1, Command2");
        text->setPlainText(QString::fromUtf8(c.typed));
        QString asked;
        // Prepared for the third case as well: the text stays empty if no question comes, and that
        // is what is compared.
        support::answerNextQuestion(c.answer, &asked);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(!asked.isEmpty(), c.asks);
        if (c.asks) {
            QVERIFY2(asked.contains(QStringLiteral("銀行（01番、残高 700）")), qPrintable(asked));
            // The question names 郵便 with its old number and balance and then the new number, 01,
            // because leaving out the first line moves it up.
            QVERIFY2(asked.contains(QStringLiteral("郵便（02番、残高 1200）：01番")),
                     qPrintable(asked));
        }
        QCOMPARE(bytes("口座名.dat"), c.saved);
        // After No to a question the editor stays open and has to be closed here; in the other
        // cases the save has closed it.
        const bool kept = c.answer == QMessageBox::No && c.asks;
        if (kept) {
            QVERIFY(form3->isVisible());
            form3->close();
        }
        QTRY_VERIFY(form3.isNull());
        // Balances belong to numbers. After Yes, 郵便 is account 01 and stands at 700, and neither
        // balance file is rewritten.
        QCOMPARE(bytes("Z01"), QByteArray(" 700 \r\n"));
        QCOMPARE(bytes("Z02"), QByteArray(" 1200 \r\n"));
    }
}

void WindowsTest::accountEditorRefusesALineWithoutAName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty line") << "銀行\n\n郵便\n"
                                << "2行目が空です。口座名を書くか、その行を消してください";
    // The third line is a full-width space, which counts as blank like an empty line.
    QTest::newRow("blank line") << "銀行\n郵便\n　\n"
                                << "3行目が空です。口座名を書くか、その行を消してください";
    // Such a name is refused with a message of its own, since entries are recognised as
    // carry-overs by this ending.
    QTest::newRow("name ending in carry-over")
        << "銀行\n前月繰越\n"
        << "2行目: 「前月繰越」は「繰越」で終わるため繰越の行と見分けられません。"
           "別の名前にしてください";
}

// A line without a name would become an account with files and a blank row in the account
// list: the save is refused, naming the line, and the editor stays open.
void WindowsTest::accountEditorRefusesALineWithoutAName() {
    QFETCH(QString, typed);
    QPointer<QWidget> form3 = choose("kozahen", QStringLiteral("Form3"));
    QVERIFY(form3);
    auto* message = support::control<QLabel>(form3, "Label1");
    support::control<QPlainTextEdit>(form3, "Text1")->setPlainText(typed);
    const QByteArray before = bytes("口座名.dat");
    // The counter runs on through the whole program, so the test compares the difference: exactly
    // one beep for the refusal.
    const int beeps = ui::beepCount();
    QTest::mouseClick(support::control<QPushButton>(form3, "Command2"), Qt::LeftButton);
    QVERIFY(form3->isVisible());
    QVERIFY(message->isVisible());
    QTEST(message->text(), "message");
    QCOMPARE(ui::beepCount(), beeps + 1);
    QCOMPARE(bytes("口座名.dat"), before);
    // The second name would have been account 02. Neither its balance nor its month file may exist
    // after a refused save.
    QVERIFY(!QFile::exists(path("Z02")));
    QVERIFY(!QFile::exists(path("G022604.d20")));
    form3->close();
    QTRY_VERIFY(form3.isNull());
}

// Two files for each new account: a save of two accounts writes a few and shows no wait, one of
// thirty shows the wait cursor at every write.
void WindowsTest::accountEditorWaitsWhileItWritesManyFiles() {
    QList<bool> waited;
    // The main window's reload once the editor has closed is no part of the save.
    fs_->onEveryWrite([&] {
        // The cursor is looked at during the write itself; by the time the click returns, it has
        // been put back.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (openWindow("Form3")) waited.append(cursor && cursor->shape() == Qt::WaitCursor);
    });
    const support::InputDialogAnswers zero({QStringLiteral("0")});
    // The order sets how much is written. The first round adds one account to 銀行, which means two
    // account files. The second goes from 2 to 30 accounts, which means 28 times two, 56 files.
    for (const int accounts : {2, 30}) {
        // Drops what the round before recorded, so the check below speaks of this save alone.
        waited.clear();
        QPointer<QWidget> form3 = choose("kozahen", QStringLiteral("Form3"));
        QVERIFY(form3);
        QString typed;
        for (int n = 1; n <= accounts; ++n) typed += QStringLiteral("a%1\n").arg(n);
        support::control<QPlainTextEdit>(form3, "Text1")->setPlainText(typed);
        QTest::mouseClick(support::control<QPushButton>(form3, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(form3.isNull());
        // The wait has to end with the save and leave no cursor behind.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(QFile::exists(path(accounts == 2 ? "Z02" : "Z30")));
        QVERIFY(!waited.isEmpty());
        // The value looked for changes with the round: with 2 accounts no write may have seen the
        // wait cursor, with 30 no write may have been without it.
        QCOMPARE(waited.contains(accounts == 2), false);
    }
    // The hook writes into a local list, so it is removed before that list goes and before cleanup
    // closes the window and the book.
    fs_->onEveryWrite({});
}

void WindowsTest::budgetEditorSavesOneLinePerCategory() {
    QPointer<QWidget> form5 = choose("yosans", QStringLiteral("Form5"));
    QVERIFY(form5);
    QCOMPARE(support::control<QLabel>(form5, "Label1")->text(),
             QStringLiteral("予算を入力してください"));
    // Lines are matched with categories by position. The empty second line leaves c2 without a
    // budget, and 5000 goes to c3.
    support::control<QPlainTextEdit>(form5, "Text1")
        ->setPlainText(QStringLiteral("300000\n\n5000"));
    QTest::mouseClick(support::control<QPushButton>(form5, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(form5.isNull());
    QByteArray expected = cp932("収入,300000\r\nc2,\r\nc3,5000\r\n");
    // Categories beyond the typed lines are still written, with nothing after the comma, so the
    // file has 16 lines.
    for (int k = 4; k <= 16; ++k) expected += "c" + QByteArray::number(k) + ",\r\n";
    QCOMPARE(bytes("yosan.d20"), expected);
}

void WindowsTest::reportBoxUsesAFixedPitchFont() {
    QWidget* form6 = choose("mnutukigoto", QStringLiteral("Form6"));
    QVERIFY(form6);
    const QFontMetricsF metrics(support::control<QPlainTextEdit>(form6, "Text1")->font());
    const qreal narrow = metrics.horizontalAdvance(QStringLiteral("A"));
    // Half-width kana and digits must be as wide as a Latin letter and a kanji twice that. Columns
    // padded by counting widths line up in the report box only if this holds.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("ｿ1")), 2 * narrow);
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("繰")), 2 * narrow);
}

void WindowsTest::tabLeavesTheMultiLineBox_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("next");
    QTest::newRow("accounts") << "kozahen"
                              << "Form3"
                              << "Command2";
    QTest::newRow("categories") << "komohen"
                                << "Form4"
                                << "Command1";
    QTest::newRow("budget") << "yosans"
                            << "Form5"
                            << "Command1";
    QTest::newRow("month range") << "mnutukigoto"
                                 << "Form6"
                                 << "Text2";
}

void WindowsTest::tabLeavesTheMultiLineBox() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, next);
    QWidget* opened = choose(action.toLatin1(), window);
    QVERIFY(opened);
    auto* text = opened->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY2(text, "Text1");
    // Set directly, so the test does not depend on where the focus is when the window opens.
    text->setFocus();
    const QString before = text->toPlainText();
    // A QPlainTextEdit by default puts a tab character into its text. The key must move the focus
    // instead, which the unchanged text and the next control's name show together.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(text->toPlainText(), before);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
}

// Qt's own texts wait for the first input and are there before it reaches its window.
void WindowsTest::qtJapaneseArrivesWithTheFirstInput() {
    // Makes a new button box at each call, so the text comes from the translations installed at
    // that moment.
    const auto cancel = [] {
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    };
    // Test slots run in the order they are declared, and this one comes before
    // qtDialogButtonsReadJapanese. After that one the translation could already be in place and
    // the check for the untranslated text would fail.
    QLineEdit edit;
    QString seen;
    ui::EventHook::install(&edit, [&](QEvent* event) {
        if (event->type() == QEvent::KeyPress) seen = cancel();
        // Returning false lets the key go on to the edit; the hook just notes what a button says
        // when the key arrives.
        return false;
    });
    ui::installQtJapaneseOnFirstInput();
    // The call above has only prepared the translation; until some input comes, Qt's texts are
    // unchanged.
    QVERIFY(cancel() != QStringLiteral("キャンセル"));
    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(seen, QStringLiteral("キャンセル"));
}

// Qt's own buttons speak the desktop's language.
void WindowsTest::qtDialogButtonsReadJapanese() {
    // Installs the translation at once, without waiting for input, and reports whether it
    // succeeded.
    QVERIFY(ui::installQtJapanese());
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

QTEST_MAIN(WindowsTest)
#include "windows_tests.moc"
