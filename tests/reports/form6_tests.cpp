#include "reports/form6.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/golden.h"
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
    QTemporaryDir data_;
    QTemporaryDir current_;  // the current directory, where the export goes
    QString before_;
    store::PosixFileSystem files_;
    std::unique_ptr<reports::Form6> form_;

    void choose(const char* fromYear, const char* fromMonth, const char* toYear,
                const char* toMonth) {
        const char* names[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
        const char* texts[] = {fromYear, fromMonth, toYear, toMonth};
        for (int i = 0; i < 4; ++i)
            support::control<ui::DropDownCombo>(form_.get(), names[i])
                ->setEditText(QString::fromLatin1(texts[i]));
    }
    void click(const char* name) {
        QTest::mouseClick(support::control<QPushButton>(form_.get(), name), Qt::LeftButton);
    }
    QString label5() { return support::control<QLabel>(form_.get(), "Label5")->text(); }
    QPlainTextEdit* box() { return support::control<QPlainTextEdit>(form_.get(), "Text1"); }

private slots:
    void init() {
        text::clock().set(QDate(1996, 3, 15));
        QVERIFY(support::copyGoldenBook(QStringLiteral("range_report"), data_.path() + u'/'));
        before_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current_.path()));
        form_ = std::make_unique<reports::Form6>(store::DataDir{&files_, data_.path() + u'/'});
        form_->show();
    }
    void cleanup() {
        form_.reset();
        QDir::setCurrent(before_);
    }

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
        choose("1995", "11", " 1996", " 2");
        const int beeps = ui::beepCount();
        click("Command4");
        QCOMPARE(ui::beepCount(), beeps + 1);
        QCOMPARE(label5(), QString());
        const QByteArray box = text::encodeCp932(ui::crLfText(this->box())).value_or("?");
        QCOMPARE(support::goldenDifference(box, QStringLiteral("range_report"), golden), QString());

        click("Command3");
        QCOMPARE(label5(), QString());
        QFile exported(current_.filePath(QStringLiteral("MOZURA.TXT")));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(),
                 support::goldenBytes(QStringLiteral("range_report"), golden) + "\r\n");
        QVERIFY(!QFile::exists(data_.filePath(QStringLiteral("MOZURA.TXT"))));
    }

    void reversedRangeIsRefused() {
        box()->setPlainText(QStringLiteral("前の集計"));
        choose("1996", "02", "1996", "01");
        click("Command4");
        QCOMPARE(label5(), QStringLiteral("範囲指定が間違っています"));
        QCOMPARE(box()->toPlainText(), QString());
    }

    void exportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile() {
        auto* name = support::control<QLineEdit>(form_.get(), "Text2");
        QCOMPARE(name->text(), QStringLiteral("MOZURA.TXT"));
        name->setText(QStringLiteral("no-such-folder/x.txt"));
        click("Command3");
        QCOMPARE(label5(), QStringLiteral("x.txtに書き込めませんでした"));

        QFile old(current_.filePath(QStringLiteral("old.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        name->setText(QStringLiteral("old.txt"));
        box()->setPlainText(QStringLiteral("食費 𠮷野家"));
        click("Command3");
        QCOMPARE(label5(), QStringLiteral("「𠮷」は使えない文字です"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));
    }
};

QTEST_MAIN(Form6Test)
#include "form6_tests.moc"
