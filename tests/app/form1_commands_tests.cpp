/*
 * Runs menu commands of the main window on a small book with two accounts and checks the lists,
 * messages and PDF files that come of them. init writes the data files before opening the book and
 * the window, since the window reads them at start-up, and cleanup destroys the window, the book
 * and the directory in that order. An input dialog is answered while its menu action is still
 * running, so each answer is set up before the action is triggered.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QTextBrowser>
#include <QtTest>

#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/documents_folder.h"
#include "support/input_dialogs.h"
#include "support/pdf_text.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/canvas.h"
#include "ui/help_viewer.h"

namespace {

// Gives the rows from top to bottom, so that one comparison covers their number, order and
// wording.
QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out.append(list->item(i)->text());
    return out;
}

}  // namespace

// The search, print and help commands of the main window's menu.
class Form1CommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::WindowDataDir> data_;
    store::PosixFileSystem files_;
    std::unique_ptr<support::WindowBook> book_;
    std::unique_ptr<app::Form1> window_;

private slots:
    void init() {
        // March 1996 makes G009603.d20 the month on show; the second account's file is for the
        // month before, which lets a search reach across both accounts and months.
        text::clock().set(QDateTime(QDate(1996, 3, 15), QTime(9, 30)));
        data_ = std::make_unique<support::WindowDataDir>(QStringLiteral("data"));
        data_->writeText(QStringLiteral("口座名.dat"), QStringLiteral("銀行\r\n"));
        data_->writeText(QStringLiteral("G009603.d20"),
                         QStringLiteral("\"0301繰越\",1, 5000\r\n\"0312パン\",3,1500\r\n"));
        data_->writeText(QStringLiteral("G019602.d20"), QStringLiteral("\"0220パン\",3,2000\r\n"));
        // Balances that agree with the months, so that start-up has nothing to report.
        data_->writeText(QStringLiteral("Z00"), QStringLiteral(" 3500 \r\n"));
        // In the first account 5000 less 1500 leaves the 3500 above. This one has a purchase of
        // 2000 and nothing carried over, so its balance is below zero.
        data_->writeText(QStringLiteral("Z01"), QStringLiteral("-2000 \r\n"));
        book_ = std::make_unique<support::WindowBook>(files_, data_->prefix());
        window_ = support::startForm1(book_->session);
        QVERIFY(window_);
    }
    void cleanup() {
        window_.reset();
        book_.reset();
        data_.reset();
    }

    void searchesShowTheListUntilABackgroundPress() {
        support::control<QLineEdit>(window_.get(), "Text4")->setText(QStringLiteral("パ"));
        support::InputShown seen;
        // The dialog should propose what stands in Text4, here パ, while the search goes by the
        // answer, パン.
        support::answerNextInput(QStringLiteral("パン"), &seen);
        window_->mnuhinken->trigger();
        auto* list = support::control<QListWidget>(window_.get(), "List2");  // built by the search
        QCOMPARE(seen.title, QStringLiteral("品目による検索"));
        QCOMPARE(seen.proposed, QStringLiteral("パ"));
        QVERIFY(list->isVisible());
        // One purchase from each account, then their total: 1500 and 2000 make 3500.
        QCOMPARE(items(list), (QStringList{" 0312パン( 1500)", " 0220パン( 2000)", "計＝\\3500"}));

        // A press on a label is a press on a control; one on the bare background hides.
        QTest::mousePress(support::control<QLabel>(window_.get(), "Label3"), Qt::LeftButton);
        QVERIFY(list->isVisible());
        QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, QPoint(5, 300));
        QVERIFY(!list->isVisible());
        // The press only puts the list out of sight; its rows stay.
        QCOMPARE(list->count(), 3);

        support::control<QLineEdit>(window_.get(), "Text2")->setText(QStringLiteral("2,000"));
        // The book has a purchase of 1500, but the answer is given with a comma and is expected to
        // match nothing.
        support::answerNextInput(QStringLiteral("1,500"), &seen);
        window_->mnukensaku->trigger();
        QCOMPARE(seen.title, QStringLiteral("値段による検索"));
        QCOMPARE(seen.proposed, QStringLiteral("2,000"));
        QVERIFY(list->isVisible());
        QCOMPARE(items(list), QStringList{"該当なし"});

        // The last argument turns the dialog down. Accepted, パン would bring back the three rows
        // from before, so the unchanged row shows that no search was made.
        support::answerNextInput(QStringLiteral("パン"), &seen, false);
        window_->mnuhinken->trigger();
        QVERIFY(list->isVisible());
        QCOMPARE(items(list), QStringList{"該当なし"});
    }

    // Each print its own file in the documents folder, named by account and month; the
    // message names the folder in full.
    void printingTheShownLedgerMakesAPdfWithoutAPrinter() {
        // The PDF is what the command makes when no printer is found, so a machine with one cannot
        // run this case.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
        support::DocumentsFolder documents;
        QTemporaryDir folder;
        const QString before = QDir::currentPath();
        // The working directory becomes an empty folder, so that a file written there by mistake
        // shows up in the listing further down.
        QVERIFY(QDir::setCurrent(folder.path()));
        window_->mnukongetu->trigger();
        // Read before the second print, which puts its own message in the same label.
        const QString first = support::control<QLabel>(window_.get(), "Label12")->text();
        window_->mnukongetu->trigger();
        // Set back before the checks, because a failing one leaves the function at once and the
        // temporary folder is then deleted.
        QDir::setCurrent(before);

        const QString pdf = documents.filePath(QStringLiteral("現表示_現金_9603.pdf"));
        const QString second = documents.filePath(QStringLiteral("現表示_現金_9603_2.pdf"));
        QVERIFY2(first.contains(pdf), qPrintable(first));
        QVERIFY2(support::control<QLabel>(window_.get(), "Label12")->text().contains(second),
                 qPrintable(support::control<QLabel>(window_.get(), "Label12")->text()));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(QFileInfo(second).size() > 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        // One page: the page end is a form feed.
        const QStringList lines = support::pdfText(pdf, {QStringLiteral("-layout")})
                                      .remove(u'\f')
                                      .split(u'\n', Qt::SkipEmptyParts);
        // The heading, the column titles and the two entries of the month.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].trimmed(), QStringLiteral("96年03月 口座名：現金"));
        // The layout option pads the columns with spaces; simplified() folds each run into one, so
        // the comparison does not depend on column widths.
        QCOMPARE(lines[1].simplified(), QStringLiteral("日 品目 支出 項目 収入 残高"));
        // The later entry is printed first, and each line carries the balance after it: 5000, then
        // 5000 less 1500.
        QCOMPARE(lines[2].simplified(), QStringLiteral("12パン 1500 3 3500"));
        QCOMPARE(lines[3].simplified(), QStringLiteral("01繰越 1 5000 5000"));
    }

    void helpShowsContentsAndFindsAKeyword() {
        data_->write(
            QStringLiteral("MOZURA.HLP"),
            "<html><body><h1>登録</h1><p>OKを押します</p>"
            "<h1>検索</h1><p>品目で探します</p><h1>印刷</h1><p>品目別も</p></body></html>");
        window_->MNUINDEX->trigger();
        auto* viewer = window_->findChild<ui::HelpViewer*>();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(items(viewer->contents), (QStringList{"登録", "検索", "印刷"}));
        QVERIFY(viewer->page->toPlainText().contains(QStringLiteral("OKを押します")));

        window_->MNUKEYWORD->trigger();
        // The second command has to reuse the open viewer; the pointer taken above is still the
        // one looked at below.
        QCOMPARE(window_->findChildren<ui::HelpViewer*>().size(), 1);
        QCOMPARE(viewer->keyword->text(), QString());
        // Setting the text is enough to narrow the contents. The word stands in the body of two
        // sections and in no heading, so the search must cover more than the titles.
        viewer->keyword->setText(QStringLiteral("品目"));
        QCOMPARE(items(viewer->contents), (QStringList{"検索", "印刷"}));
        QVERIFY(viewer->page->toPlainText().contains(QStringLiteral("品目で探します")));
    }

    // init writes no help file, so the path kept in the session leads to nothing. The viewer still
    // opens and names that path, while the main window's background and message line stay empty.
    void missingHelpFileIsToldByTheHelpWindowOnly() {
        window_->MNUINDEX->trigger();
        auto* viewer = window_->findChild<ui::HelpViewer*>();
        QVERIFY(viewer);
        QCOMPARE(
            viewer->page->toPlainText(),
            QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(book_->session.helpFile));
        QCOMPARE(viewer->contents->count(), 0);
        QCOMPARE(window_->canvas()->printedTexts(), QStringList());
        QCOMPARE(support::control<QLabel>(window_.get(), "Label12")->text(), QString());
    }
};

QTEST_MAIN(Form1CommandsTest)
#include "form1_commands_tests.moc"
