/*
 * Tests two windows on a book that crosses from 1999 into 2000: the graph of balances over a range
 * of months, and the table of one year with a chart of a chosen row. Each test gets its own data
 * directory from init() and builds its window as a local, which is gone before cleanup() removes
 * the directory. The tests type into the fields, press the buttons and then check the shapes, the
 * cells, the message label and the written CSV or PDF files.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <memory>

#include "ledger/reports/history_graph.h"
#include "reports/nenkan.h"
#include "reports/zansuii.h"
#include "store/posix_file_system.h"
#include "support/controls.h"
#include "support/documents_folder.h"
#include "support/golden.h"
#include "support/grid_picture.h"
#include "support/input_dialogs.h"
#include "support/open_windows.h"
#include "support/pdf_text.h"
#include "support/window_data_dir.h"
#include "ui/colors.h"
#include "ui/grid.h"

namespace {

using ui::Shape;

using support::activate;
using support::control;
using support::pdfText;

// Each series is drawn in its own colour, so the colour picks out one series. A series over n
// months without a break has n - 1 lines.
int linesIn(const std::vector<Shape>& shapes, const QColor& color) {
    int lines = 0;
    for (const Shape& shape : shapes) lines += shape.kind == Shape::Line && shape.color == color;
    return lines;
}

int shapesOf(const std::vector<Shape>& shapes, Shape::Kind kind) {
    int count = 0;
    for (const Shape& shape : shapes) count += shape.kind == kind;
    return count;
}

}  // namespace

// The book across 99 to 00 with gaps and two registered grand totals (tests/data/years).
class YearsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zansuiiDrawsTheTotalTheChosenAccountsAndTheRegisteredTotals();
    void zansuiiPrintsIntoAPdfWithoutAPrinter();
    void nenkanShowsTheYearStepsAndDrawsTheChosenRow();
    void nenkanWritesTheTableAsCsvAndPrintsItsCells();
    void nenkanShowsEveryAmountWhole();

private:
    std::unique_ptr<support::WindowDataDir> dir_;
    store::PosixFileSystem fs_;
    store::DataDir data_;
};

// No clock is set here, because each test hands its window the current month or year itself. data_
// takes its prefix from dir_, so the directory has to be made first.
void YearsWindowsTest::init() {
    dir_ = std::make_unique<support::WindowDataDir>();
    data_ = {&fs_, dir_->prefix()};
    QVERIFY(support::copyGoldenBook("years", dir_->prefix()));
}

void YearsWindowsTest::cleanup() {
    dir_.reset();
}

void YearsWindowsTest::zansuiiDrawsTheTotalTheChosenAccountsAndTheRegisteredTotals() {
    reports::zansuii window(data_, {"00", "03"});
    auto* from = control<QLineEdit>(&window, "Text1");
    auto* to = control<QLineEdit>(&window, "Text2");
    auto* accounts = control<QListWidget>(&window, "List1");
    auto* show = control<QPushButton>(&window, "Command3");
    auto* message = control<QLabel>(&window, "Label1");
    QVERIFY2(from && to && accounts && show && message, "Text1, Text2, List1, Command3, Label1");
    QCOMPARE(from->text(), QStringLiteral("9804"));  // the 24 months up to the current one
    QCOMPARE(to->text(), QStringLiteral("0003"));
    QVERIFY(activate(&window));
    // Twenty-four months are joined by 23 lines, also over the months that have gaps in the book.
    QCOMPARE(linesIn(window.shapes(), Qt::black), 23);

    from->setText(QStringLiteral("9911"));
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(accounts->count(), 3);
    QCOMPARE(accounts->item(1)->text(), QStringLiteral("銀行"));
    // November 1999 to March 2000 is five months and so four lines; the range has to run on across
    // the change from 99 to 00.
    QCOMPARE(linesIn(window.shapes(), Qt::black), 4);
    // One circle for each of the two registered grand totals.
    QCOMPARE(shapesOf(window.shapes(), Shape::Circle), 2);
    const QStringList texts = window.printedTexts();
    for (const char* expected : {"（万円）", "2000", "19", "20"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);

    // The change of the check mark redraws the graph by itself, with no press on Command3.
    accounts->item(1)->setCheckState(Qt::Checked);
    // The series colour is stored in the order blue, green, red, and ui::bgr() turns it into a
    // QColor for the comparison.
    const QColor bank = ui::bgr(ledger::seriesColor(1));
    QCOMPARE(linesIn(window.shapes(), bank), 4);
    QCOMPARE(accounts->item(1)->checkState(), Qt::Checked);  // kept across the redraw
    accounts->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(linesIn(window.shapes(), bank), 0);

    // Four digits, but there is no month 13. A refused range also empties the graph, so no old
    // curve stays beside the message.
    to->setText(QStringLiteral("0013"));
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(window.shapes().empty());
    QVERIFY(message->text().contains(QStringLiteral("4桁")));
    // Both ends are valid months, so only their order can be the reason for this refusal.
    from->setText(QStringLiteral("0003"));
    to->setText(QStringLiteral("9911"));
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("範囲指定が間違っています"));

    QTest::mouseClick(control<QPushButton>(&window, "Command1"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void YearsWindowsTest::zansuiiPrintsIntoAPdfWithoutAPrinter() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
    support::DocumentsFolder documents;
    reports::zansuii window(data_, {"00", "03"});
    // Set before the first activation, so the graph is drawn for the shorter range from the start.
    control<QLineEdit>(&window, "Text1")->setText(QStringLiteral("9911"));
    QVERIFY(activate(&window));
    auto* print = control<QPushButton>(&window, "Command2");
    QTest::mouseClick(print, Qt::LeftButton);
    const QString pdf = documents.filePath(QStringLiteral("残高の推移.pdf"));
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    QCOMPARE(control<QLabel>(&window, "Label1")->text(),
             QStringLiteral("PDFに保存しました: ") + pdf);
    QTest::mouseClick(print, Qt::LeftButton);

    // The second print, without the note of the first.
    const QString printed = pdfText(documents.filePath(QStringLiteral("残高の推移_2.pdf")));
    for (const char* expected : {"残高の推移（記入から）", "（万円）", "2000", "現金", "カード"})
        QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
    QVERIFY2(!printed.contains(QStringLiteral("PDFに保存")), qPrintable(printed));
}

void YearsWindowsTest::nenkanShowsTheYearStepsAndDrawsTheChosenRow() {
    reports::nenkan window(data_, 2000);
    auto* grid = control<ui::Grid>(&window, "Grid1");
    auto* year = control<QLineEdit>(&window, "Text1");
    auto* row = control<QComboBox>(&window, "Combo1");
    QVERIFY2(grid && year && row, "Grid1, Text1, Combo1");
    QVERIFY(activate(&window));
    QCOMPARE(year->text(), QStringLiteral("2000"));
    QCOMPARE(grid->rows(), 1 + 16);  // income, 2 to 14, 支出計, その他
    // Column 0 holds the names and columns 1 to 12 the months, which puts the total in column 13.
    QCOMPARE(grid->text(0, 13), QStringLiteral("合計"));
    QCOMPARE(grid->text(1, 1), QStringLiteral("503"));
    QCOMPARE(grid->text(15, 0), QStringLiteral("支出計"));
    QCOMPARE(grid->text(15, 13), QStringLiteral("11,720"));
    QCOMPARE(grid->text(15, 15), QStringLiteral("2,232,000"));
    QCOMPARE(grid->text(16, 0), QStringLiteral("その他"));
    QCOMPARE(grid->text(16, 15), QString());
    const support::TextGaps total =
        support::textGaps(support::gridPicture(grid), grid->cellRect(15, 13));
    QVERIFY2(total.right < total.left, "the total keeps to the right");

    // The chart has one bar for each month of the year, and choosing the row is enough to draw it.
    row->setCurrentIndex(4);  // 水道光熱費: 8,000 in January
    QCOMPARE(shapesOf(window.shapes(), Shape::FilledBox), 12);
    QVERIFY(window.printedTexts().last().contains(QStringLiteral("8,000")));

    // A step back one year. The chosen row stays chosen although the table is rebuilt with one row
    // fewer.
    QTest::mouseClick(control<QPushButton>(&window, "Command1"), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("1999"));
    QCOMPARE(grid->rows(), 1 + 15);  // 1999 has no unknown code
    QCOMPARE(row->currentIndex(), 4);
    // Two steps forward from 1999 lead to 2001, where nothing is entered, so the total is 0 and
    // not an empty cell.
    QTest::mouseClick(control<QPushButton>(&window, "Command2"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&window, "Command2"), Qt::LeftButton);
    QCOMPARE(grid->text(15, 13), QStringLiteral("0"));

    // The last year below the allowed range. The refusal leaves just the heading row and no chart.
    year->setText(QStringLiteral("1989"));
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(control<QLabel>(&window, "Label1")->text(),
             QStringLiteral("年は1990から2089までです"));
    QCOMPARE(grid->rows(), 1);
    QVERIFY(window.shapes().empty());
}

void YearsWindowsTest::nenkanWritesTheTableAsCsvAndPrintsItsCells() {
    reports::nenkan window(data_, 1999);
    QVERIFY(activate(&window));
    const QString csv = dir_->path(QStringLiteral("1999.csv"));
    // Prepared before the click, because the click does not return until the dialog asking for the
    // file name is answered.
    support::answerNextInput(csv);
    QTest::mouseClick(control<QPushButton>(&window, "Command4"), Qt::LeftButton);
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QByteArray expected = support::goldenBytes("years_annual_1999_csv", "stdout");
    // The golden output ends its lines with a line feed alone, while the CSV file has a carriage
    // return before it.
    expected.replace("\n", "\r\n");
    // UTF-8 after its byte order mark.
    QCOMPARE(written.readAll(), QByteArray("\xEF\xBB\xBF") + expected);
    QCOMPARE(control<QLabel>(&window, "Label1")->text(), csv + QStringLiteral(" に書き出しました"));

    // The check for a printer stands here and not at the top, so the CSV part is tested on
    // machines with a printer too.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
    support::DocumentsFolder documents;
    QTest::mouseClick(control<QPushButton>(&window, "Command3"), Qt::LeftButton);
    const QString pdf = documents.filePath(QStringLiteral("年間集計_1999.pdf"));
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    const QString printed = pdfText(pdf);
    for (const char* expected : {"年間集計", "食費", "5,300", "200,000", "2,232,000"})
        QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
    // The label still showed the message about the CSV file when the print was made, and it must
    // not get onto the paper.
    QVERIFY2(!printed.contains(QStringLiteral("に書き出しました")), qPrintable(printed));
}

// 1999 holds a salary of 200,000 in November; a narrow column would clip it to ":00,000".
void YearsWindowsTest::nenkanShowsEveryAmountWhole() {
    reports::nenkan window(data_, 1999);
    auto* grid = control<ui::Grid>(&window, "Grid1");
    QVERIFY(activate(&window));
    // Row 1 is the income and column 11 is November.
    QCOMPARE(grid->text(1, 11), QStringLiteral("200,000"));
    // Item views keep the focus frame margin plus one pixel free on both sides of a text, so that
    // space has to fit into the column along with the text.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString text = grid->text(r, c);
            QVERIFY2(grid->fontMetrics().horizontalAdvance(text) + margins <= grid->columnWidth(c),
                     qPrintable(text));
        }
    // A maximum of 0 means that there is nothing to scroll to, so widening the columns for their
    // amounts must not push the table beyond the grid.
    QVERIFY2(grid->horizontalScrollBar()->maximum() == 0, "the table is wider than its grid");
}

QTEST_MAIN(YearsWindowsTest)
#include "years_windows_tests.moc"
