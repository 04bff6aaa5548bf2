/*
 * Drives the month-range report window through its named controls and checks its message label,
 * its text box and the files it writes against fixed texts and golden bytes. Qt Test calls init()
 * before and cleanup() after each test function and each data row, so the window and the documents
 * folder are new every time, while the data directory and the current directory last for the whole
 * run. A test fills the range with choose(), presses buttons with click() and reads the outcome
 * through label5(), box() or the exported file.
 */
#include "reports/form6.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/documents_folder.h"
#include "support/golden.h"
#include "support/pdf_text.h"
#include "support/questions.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/beep.h"
#include "ui/drop_down_combo.h"
#include "ui/text_box.h"

namespace {

QStringList entries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out.append(box->itemText(i));
    return out;
}

}  // namespace

// The month-range window on the fixture book of the report's golden files.
class Form6Test : public QObject {
    Q_OBJECT

private:
    support::WindowDataDir data_;
    QTemporaryDir current_;  // the current directory, where no export goes
    std::unique_ptr<support::DocumentsFolder> documents_;
    QString before_;
    // form_ is given the address of this object, and members are destroyed in reverse order, so it
    // has to stay declared above form_ to outlive it.
    store::PosixFileSystem files_;
    std::unique_ptr<reports::Form6> form_;

    // The four texts go to Combo1 to Combo4 in the order year, month, year, month. setEditText()
    // replaces the typed text without picking a list entry, so values that the lists do not hold
    // can be entered too.
    void choose(const char* fromYear, const char* fromMonth, const char* toYear,
                const char* toMonth) {
        const char* names[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
        const char* texts[] = {fromYear, fromMonth, toYear, toMonth};
        for (int i = 0; i < 4; ++i)
            support::control<ui::DropDownCombo>(form_.get(), names[i])
                ->setEditText(QString::fromLatin1(texts[i]));
    }
    // The click is handled before mouseClick() returns, so results can be compared on the next
    // line. For the same reason an answer to a question box has to be prepared before the click
    // that opens it.
    void click(const char* name) {
        QTest::mouseClick(support::control<QPushButton>(form_.get(), name), Qt::LeftButton);
    }
    QString label5() { return support::control<QLabel>(form_.get(), "Label5")->text(); }
    QPlainTextEdit* box() { return support::control<QPlainTextEdit>(form_.get(), "Text1"); }

private slots:
    void init() {
        // The clock is set before the window is built, because the window opens on today's month.
        text::clock().set(QDate(1996, 3, 15));
        QVERIFY(support::copyGoldenBook(QStringLiteral("range_report"), data_.prefix()));
        // Kept so that cleanup() can restore it after the switch to the temporary directory below.
        before_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current_.path()));
        documents_ = std::make_unique<support::DocumentsFolder>();
        form_ = std::make_unique<reports::Form6>(store::DataDir{&files_, data_.prefix()});
        form_->show();
    }
    // The window goes first, while the documents folder and the current directory it worked with
    // are still in place.
    void cleanup() {
        form_.reset();
        documents_.reset();
        QDir::setCurrent(before_);
    }

    // From 15 March 1996 the year list runs from 1996 back to 1986. List entries carry a leading
    // blank and an unpadded month, such as " 1", while the edit fields show "1996" and "03".
    void opensOnTodaysMonthWithElevenYears() {
        auto* fromYear = support::control<ui::DropDownCombo>(form_.get(), "Combo1");
        auto* toMonth = support::control<ui::DropDownCombo>(form_.get(), "Combo4");
        QCOMPARE(fromYear->currentText(), QStringLiteral("1996"));
        QCOMPARE(entries(fromYear),
                 (QStringList{" 1996", " 1995", " 1994", " 1993", " 1992", " 1991", " 1990",
                              " 1989", " 1988", " 1987", " 1986"}));
        QCOMPARE(toMonth->currentText(), QStringLiteral("03"));
        QCOMPARE(entries(toMonth).size(), 12);
        QCOMPARE(entries(toMonth).first(), QStringLiteral(" 1"));
        QCOMPARE(entries(toMonth).last(), QStringLiteral(" 12"));
        QVERIFY(support::control<QRadioButton>(form_.get(), "Option1")->isChecked());
    }

    void bothLayoutsAreExportedByteForByte_data() {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<QString>("golden");
        QTest::newRow("detail") << false << QStringLiteral("detail_9511_9602.txt");
        QTest::newRow("summary") << true << QStringLiteral("summary_9511_9602.txt");
    }
    void bothLayoutsAreExportedByteForByte() {
        QFETCH(bool, summary);
        QFETCH(QString, golden);
        support::control<QRadioButton>(form_.get(), summary ? "Option2" : "Option1")
            ->setChecked(true);
        // November 1995 to February 1996, the 9511_9602 of the golden names. The start is typed
        // plainly and the end with the leading blank of a list entry, and both have to be read
        // alike.
        choose("1995", "11", " 1996", " 2");
        // The counter keeps running from test to test, so only its difference across the click
        // means anything: one beep for one calculation.
        const int beeps = ui::beepCount();
        click("Command4");
        QCOMPARE(ui::beepCount(), beeps + 1);
        QCOMPARE(label5(), QString());
        // A text that cannot be encoded becomes "?" and fails the comparison instead of
        // dereferencing an empty result.
        const QByteArray box = text::encodeCp932(ui::crLfText(this->box())).value_or("?");
        QCOMPARE(support::goldenDifference(box, QStringLiteral("range_report"), golden), QString());

        click("Command3");
        QCOMPARE(label5(), QString());
        QFile exported(documents_->filePath(QStringLiteral("MOZURA.TXT")));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // The exported file is the text of the box plus one closing line end.
        QCOMPARE(exported.readAll(),
                 support::goldenBytes(QStringLiteral("range_report"), golden) + "\r\n");
        QVERIFY(!QFile::exists(data_.path(QStringLiteral("MOZURA.TXT"))));
        QVERIFY(!QFile::exists(current_.filePath(QStringLiteral("MOZURA.TXT"))));
    }

    void withoutADocumentsFolderTheExportGoesHome() {
        // With the documents folder gone, the export has to fall back to the home directory.
        documents_->remove();
        click("Command3");
        QVERIFY(QFile::exists(documents_->home() + QStringLiteral("/MOZURA.TXT")));
    }

    void replacingAnExportAsksFirst() {
        const QString path = documents_->filePath(QStringLiteral("MOZURA.TXT"));
        // The two exports get different texts, so the content of the file tells which of them was
        // written last.
        box()->setPlainText(QStringLiteral("一回目"));
        click("Command3");
        box()->setPlainText(QStringLiteral("二回目"));
        QString asked;
        support::answerNextQuestion(QMessageBox::No, &asked);
        click("Command3");
        QCOMPARE(asked, QStringLiteral("%1 はもうあります。置き換えますか？").arg(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(text::decodeCp932(file.readAll()), QStringLiteral("一回目\r\n"));
        // Closed so that the open() below succeeds and reads the replaced file from its start.
        file.close();

        support::answerNextQuestion(QMessageBox::Yes, &asked);
        click("Command3");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(text::decodeCp932(file.readAll()), QStringLiteral("二回目\r\n"));

        // A name with a folder is taken as it is.
        support::control<QLineEdit>(form_.get(), "Text2")->setText(QStringLiteral("./here.txt"));
        click("Command3");
        QVERIFY(QFile::exists(current_.filePath(QStringLiteral("here.txt"))));
    }

    void theTablesWarningOutlivesTheExport() {
        support::control<QRadioButton>(form_.get(), "Option2")->setChecked(true);
        // May 1995 to January 1996 is nine months, which draws the warning in the summary layout;
        // the four months of the golden test draw none. The export that follows succeeds and must
        // leave the warning standing.
        choose("1995", "05", "1996", "01");
        click("Command4");
        QCOMPARE(label5(), QStringLiteral("範囲を少なくめに!"));
        click("Command3");
        QCOMPARE(label5(), QStringLiteral("範囲を少なくめに!"));
        QVERIFY(QFile::exists(documents_->filePath(QStringLiteral("MOZURA.TXT"))));
    }

    void eachPrintWithoutAPrinterIsANewPdfNamedByItsMonths() {
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
        choose("1995", "11", "1996", "02");
        click("Command4");
        click("Command1");
        click("Command1");
        // The second print takes the next free name with "_2" instead of overwriting the first,
        // and the label then names the second file.
        for (const char* name : {"月指定_9511-9602.pdf", "月指定_9511-9602_2.pdf"})
            QVERIFY2(QFileInfo(documents_->filePath(QString::fromUtf8(name))).size() > 0, name);
        QCOMPARE(label5(), QStringLiteral("PDFに保存しました: ") +
                               documents_->filePath(QStringLiteral("月指定_9511-9602_2.pdf")));
    }

    // A line four pages wide and more lines than a page holds: all of it is on paper.
    void aPrintLosesNothingOfLongLines() {
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
        QString details = QStringLiteral("【食費　      86247】:");
        // Each piece has its own numbers, from 1 with 7 to 120 with 840, so a piece lost at a page
        // edge cannot be hidden by an equal one.
        for (int n = 1; n <= 120; ++n) details += QStringLiteral("%1ｽｰﾊﾟｰ(%2)").arg(n).arg(n * 7);
        QStringList lines{details};
        for (int n = 1; n <= 90; ++n) lines.append(QStringLiteral("行%1").arg(n));
        box()->setPlainText(lines.join(u'\n'));
        click("Command1");
        // Nothing was calculated before this print, so the file name carries no months.
        QString printed = support::pdfText(documents_->filePath(QStringLiteral("月指定.pdf")));
        // Wrapping puts line breaks into the extracted text at places the test cannot know, so
        // white space is dropped on both sides, full-width blanks of the expected text included.
        printed.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(printed.contains(QString(details).remove(u' ').remove(u'　')),
                 qPrintable(printed.left(300)));
        QVERIFY(printed.endsWith(QStringLiteral("行89行90")));
    }

    void yearsAreFourDigitsAndRangesAtMostAHundredYears_data() {
        QTest::addColumn<QString>("fromYear");
        QTest::addColumn<QString>("toYear");
        QTest::addColumn<QString>("message");
        QTest::newRow("a typo of five digits")
            << "1996"
            << "20000" << QStringLiteral("年は4桁の数字で入れてください");
        // Four characters long but not four digits, so a check of the length alone would let it
        // through.
        QTest::newRow("an exponent") << "1e10"
                                     << "1996" << QStringLiteral("年は4桁の数字で入れてください");
        QTest::newRow("an empty year") << ""
                                       << "1996" << QStringLiteral("年と月をすべて入れてください");
        // Both years pass the digit check, but January 1000 to January 9999 is 107,989 months.
        QTest::newRow("more than 1200 months")
            << "1000"
            << "9999" << QStringLiteral("範囲指定が間違っています");
    }
    void yearsAreFourDigitsAndRangesAtMostAHundredYears() {
        QFETCH(QString, fromYear);
        QFETCH(QString, toYear);
        QFETCH(QString, message);
        // An old result is put in first, so that the empty box at the end proves that a refusal
        // clears it.
        box()->setPlainText(QStringLiteral("前の集計"));
        // All four fields get valid values before the years are overwritten, which leaves the year
        // under test as the only cause of the message.
        choose("1996", "01", "1996", "01");
        support::control<ui::DropDownCombo>(form_.get(), "Combo1")->setEditText(fromYear);
        support::control<ui::DropDownCombo>(form_.get(), "Combo3")->setEditText(toYear);
        click("Command4");
        QCOMPARE(label5(), message);
        QCOMPARE(box()->toPlainText(), QString());
    }

    void aFullWidthYearIsReadAsTyped() {
        choose("1996", "01", "1996", "01");
        support::control<ui::DropDownCombo>(form_.get(), "Combo1")
            ->setEditText(QStringLiteral("１９９５"));
        click("Command4");
        QCOMPARE(label5(), QString());
        QVERIFY(box()->toPlainText().startsWith(QStringLiteral("【項　目　　小計】95年01月")));
    }

    void reversedRangeIsRefused() {
        box()->setPlainText(QStringLiteral("前の集計"));
        // Only one month the wrong way round within the same year, so the months have to be
        // compared as well as the years.
        choose("1996", "02", "1996", "01");
        click("Command4");
        QCOMPARE(label5(), QStringLiteral("範囲指定が間違っています"));
        QCOMPARE(box()->toPlainText(), QString());
    }

    void exportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile() {
        auto* name = support::control<QLineEdit>(form_.get(), "Text2");
        QCOMPARE(name->text(), QStringLiteral("MOZURA.TXT"));
        // A name with a folder is taken relative to the current directory, where this folder does
        // not exist. The message gives only the file name.
        name->setText(QStringLiteral("no-such-folder/x.txt"));
        click("Command3");
        QCOMPARE(label5(), QStringLiteral("x.txtに書き込めませんでした"));

        QFile old(documents_->filePath(QStringLiteral("old.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        name->setText(QStringLiteral("old.txt"));
        // The character 𠮷 does not exist in code page 932. The replacement has been agreed to by
        // then, yet the old file must keep its bytes, so a text that cannot be encoded must not
        // cost the existing file.
        box()->setPlainText(QStringLiteral("食費 𠮷野家"));
        support::answerNextQuestion(QMessageBox::Yes);
        click("Command3");
        QCOMPARE(label5(), QStringLiteral("「𠮷」は使えない文字です"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));
    }
};

// The class with Q_OBJECT is declared in this source file, so the output of moc has to be included
// after it for the program to link.
QTEST_MAIN(Form6Test)
#include "form6_tests.moc"
