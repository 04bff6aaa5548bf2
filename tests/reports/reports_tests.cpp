/*
 * Tests three windows: a month's budget and spending by category, the account balances with their
 * grand total, and the graph of the registered totals. Each test gets a new data directory with a
 * copied book and a clock standing at 15 June 1996, then opens its window, works the controls and
 * compares lists, grids, drawn shapes, printed texts and files. Activation makes a window read its
 * data and draw, so tests change a file or hand over a month first and activate afterwards.
 * Windows are locals of the tests and are gone before cleanup() drops the directory.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ledger/change/backups.h"
#include "reports/form2.h"
#include "reports/form7.h"
#include "reports/zengrph.h"
#include "store/posix_file_system.h"
#include "store/text_file.h"
#include "support/controls.h"
#include "support/documents_folder.h"
#include "support/faulty_file_system.h"
#include "support/golden.h"
#include "support/grid_picture.h"
#include "support/open_windows.h"
#include "support/pdf_text.h"
#include "support/window_data_dir.h"
#include "text/clock.h"
#include "ui/grid.h"
#include "ui/twips.h"

namespace {

using ui::Shape;

using support::activate;
using support::control;
using support::pdfText;

// Joins the rows into lines and encodes them in code page 932, the form in which they can be
// compared with the golden files byte for byte.
QByteArray listBytes(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines.append(list->item(row)->text());
    return *text::encodeCp932(store::joinLines(lines));
}

// Takes the first two columns of each row; row 0 holds the headings and is included.
std::vector<QStringList> gridRows(const ui::Grid* grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid->rows(); ++r) rows.push_back({grid->text(r, 0), grid->text(r, 1)});
    return rows;
}

// Sends a press without a release, because the breakdown reacts to the press alone.
// visualItemRect() gives viewport coordinates, so the event goes to the viewport. The row must
// exist, as item() returns null beyond the end.
void pressOn(QListWidget* list, int row) {
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

}  // namespace

class ReportsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form2ShowsTheHandedMonthAndStepsThroughTheYears();
    void form2BreakdownOnPressHiddenOnPress();
    void form2ShowsAFailureAlone();
    void form2PrintsTextIntoAPdfWithoutAPrinter();
    void form2EmptiesTheBreakdownWithTheMonthAndFollowsTheKeyboard();
    void form2SaysWhatNoCategoryCounts();
    void form2ShowsEveryDigitOfWideTotals();
    void form7ListsOnceRegistersAndCloses();
    void form7KeepsItsWindowWhenTheAppendFails();
    void zengrphDrawsTheHistoryAnewOnEachActivation();
    void zengrphWithoutHistoryShowsTheEmptyFrame();
    void zengrphPrintsLeaveTheirNoteOutOfTheNext();

private:
    std::unique_ptr<reports::Form2> openForm2(const text::MonthKey& month);

    // Held by pointer so that init() can make a new directory for each test, which keeps files
    // changed by one test out of the next.
    std::unique_ptr<support::WindowDataDir> dir_;
    store::PosixFileSystem fs_;
    // Holds the address of fs_ and the prefix of the current directory, so init() has to fill it
    // again after each new dir_.
    store::DataDir data_;
};

void ReportsTest::init() {
    text::clock().set(QDate(1996, 6, 15));
    dir_ = std::make_unique<support::WindowDataDir>();
    data_ = {&fs_, dir_->prefix()};
    QVERIFY(support::copyGoldenBook("category_report", dir_->prefix()));
}

void ReportsTest::cleanup() {
    dir_.reset();
}

// The month is handed over before the activation that shows it. The result is null when the window
// could not be activated, so callers check it before touching a control.
std::unique_ptr<reports::Form2> ReportsTest::openForm2(const text::MonthKey& month) {
    auto form2 = std::make_unique<reports::Form2>(data_, [] { return QStringLiteral("100"); });
    form2->handOver(month);
    if (!activate(form2.get())) return nullptr;
    return form2;
}

void ReportsTest::form2ShowsTheHandedMonthAndStepsThroughTheYears() {
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    auto* list1 = control<QListWidget>(form2.get(), "List1");
    auto* text1 = control<QLineEdit>(form2.get(), "Text1");
    auto* minus = control<QPushButton>(form2.get(), "Command1");
    auto* plus = control<QPushButton>(form2.get(), "Command2");
    QVERIFY2(list1 && text1 && minus && plus, "List1, Text1, Command1, Command2");
    QCOMPARE(text1->text(), QStringLiteral(" 96年6月"));
    QCOMPARE(support::goldenDifference(listBytes(list1), "category_report", "list1.txt"),
             QString());
    const auto& shapes = form2->shapes();
    QCOMPARE(shapes.size(), size_t{28});
    // The fill starts one twip inside the frame drawn after it and ends at 3813, 413 of the
    // frame's 1700 twips from its left edge.
    QCOMPARE(shapes[0],
             (Shape{Shape::FilledBox, {3401, 745}, {3813, 1015}, 0, QColor(2, 0, 0), {}}));
    QCOMPARE(shapes[1], (Shape{Shape::Box, {3400, 744}, {5100, 1016}, 0, QColor(5, 0, 0), {}}));

    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(text1->text(), QStringLiteral(" 96年7月"));
    QVERIFY(list1->item(1)->text().endsWith(QStringLiteral("  999999")));

    // Years have two digits and wrap at the century: a step back from January 00 gives December
    // 99, and the step forward returns to the key 0001. The heading shows no digits at all for the
    // year 00.
    form2->handOver({"00", "01"});
    QVERIFY(activate(form2.get()));
    QCOMPARE(text1->text(), QStringLiteral(" 年1月"));
    QTest::mouseClick(minus, Qt::LeftButton);
    QCOMPARE(text1->text(), QStringLiteral(" 99年12月"));
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(form2->month().key(), QStringLiteral("0001"));

    QTest::mouseClick(control<QPushButton>(form2.get(), "Command3"), Qt::LeftButton);
    QVERIFY(!form2->isVisible());
}

void ReportsTest::form2BreakdownOnPressHiddenOnPress() {
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    auto* list1 = control<QListWidget>(form2.get(), "List1");
    auto* list2 = control<QListWidget>(form2.get(), "List2");
    QVERIFY2(list1 && list2, "List1, List2");
    QVERIFY(!list2->isVisible());

    list1->setFocus();  // with no line chosen yet: an empty breakdown
    // The event loop is run until the list appears, as the change of focus need not take effect at
    // once.
    QTRY_VERIFY(list2->isVisible());
    QCOMPARE(list2->count(), 0);
    // Rows count from 0 and the golden breakdowns from 1, so row 1 belongs to breakdown_2.
    pressOn(list1, 1);
    QVERIFY(list2->isVisible());
    QCOMPARE(support::goldenDifference(listBytes(list2), "category_report", "breakdown_2.txt"),
             QString());
    pressOn(list1, 14);  // the total line
    QVERIFY(list2->isVisible());
    QCOMPARE(list2->count(), 0);
    // The list is empty here, so the press hits no item; a press anywhere in the breakdown has to
    // hide it.
    QTest::mousePress(list2->viewport(), Qt::LeftButton, {}, {5, 5});
    QVERIFY(!list2->isVisible());
}

void ReportsTest::form2ShowsAFailureAlone() {
    // Without the budget file the window still opens, but the error text is its only shape and the
    // list stays empty.
    QVERIFY(QFile::remove(dir_->path("yosan.d20")));
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    QCOMPARE(form2->printedTexts(), QStringList{"err=11"});
    QCOMPARE(form2->shapes().size(), size_t{1});
    QCOMPARE(control<QListWidget>(form2.get(), "List1")->count(), 0);
}

// Each print a new file in the documents folder; the note of one print, which stays on the
// window, is not in the next.
void ReportsTest::form2PrintsTextIntoAPdfWithoutAPrinter() {
    // With a printer configured there would be no PDF to look for, so the test only makes sense
    // without one.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
    support::DocumentsFolder documents;
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    // The breakdown is opened before the print because its lines, such as "0625洗剤( 480)", are
    // expected in the PDF.
    pressOn(control<QListWidget>(form2.get(), "List1"), 2);
    auto* print = control<QPushButton>(form2.get(), "Command4");
    QTest::mouseClick(print, Qt::LeftButton);
    const QString pdf = documents.filePath(QStringLiteral("項目別_9606.pdf"));
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    // The note is drawn as two texts, the sentence and the path, and they are the last two on the
    // window.
    const QStringList note{QStringLiteral("PDFに保存しました:"), pdf};
    QCOMPARE(form2->printedTexts().mid(form2->printedTexts().size() - 2), note);
    // Activation draws the window anew, and the note has to survive that.
    QVERIFY(activate(form2.get()));
    QCOMPARE(form2->printedTexts().mid(form2->printedTexts().size() - 2), note);

    // Opened again for the second print, since both files are checked for the lines of the
    // breakdown.
    pressOn(control<QListWidget>(form2.get(), "List1"), 2);
    QTest::mouseClick(print, Qt::LeftButton);
    const QString second = documents.filePath(QStringLiteral("項目別_9606_2.pdf"));
    QVERIFY2(QFile::exists(second), qPrintable(second));
    QCOMPARE(form2->printedTexts().last(), second);
    for (const QString& file : {pdf, second}) {
        const QString printed = pdfText(file);
        for (const char* expected :
             {"項目別", "項目名をｸﾘｯｸすると内訳を表示", "96年6月", "食費", "30000", "7300",
              "支出計", "12399678", "[現金]", "0625洗剤( 480)", "[郵便局]"})
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
        // The second file is the critical one: the note of the first print was on the window when
        // it was made.
        QVERIFY2(!printed.contains(QStringLiteral("PDFに保存")), qPrintable(printed));
    }
}

void ReportsTest::form2EmptiesTheBreakdownWithTheMonthAndFollowsTheKeyboard() {
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    auto* list1 = control<QListWidget>(form2.get(), "List1");
    auto* list2 = control<QListWidget>(form2.get(), "List2");
    pressOn(list1, 1);
    QVERIFY(list2->count() > 0);
    // One step forward to July and one back to June, so the loop ends on the month it began with.
    // The breakdown is filled before each step, so a count of 0 can only come from the step.
    for (const char* step : {"Command2", "Command1"}) {
        pressOn(list1, 1);
        QVERIFY(list2->count() > 0);
        QTest::mouseClick(control<QPushButton>(form2.get(), step), Qt::LeftButton);
        QCOMPARE(list2->count(), 0);
    }
    pressOn(list1, 1);
    form2->handOver({"96", "05"});
    QVERIFY(activate(form2.get()));
    QCOMPARE(list2->count(), 0);

    // Back to June, the month that the golden breakdowns belong to.
    form2->handOver({"96", "06"});
    QVERIFY(activate(form2.get()));
    pressOn(list1, 1);
    // The keys below have to reach a list that owns the focus, and the press on a row must have
    // given it.
    QVERIFY(list1->hasFocus());
    // Down moves from row 1 to row 2 and so to breakdown_3, and Up returns to breakdown_2: the
    // breakdown follows the current row, not just the mouse.
    QTest::keyClick(list1, Qt::Key_Down);
    QCOMPARE(list1->currentRow(), 2);
    QCOMPARE(support::goldenDifference(listBytes(list2), "category_report", "breakdown_3.txt"),
             QString());
    QTest::keyClick(list1, Qt::Key_Up);
    QCOMPARE(support::goldenDifference(listBytes(list2), "category_report", "breakdown_2.txt"),
             QString());
}

void ReportsTest::form2ShowsEveryDigitOfWideTotals() {
    QFile budget(dir_->path("yosan.d20"));
    QVERIFY(budget.open(QIODevice::ReadOnly));
    // Only the amount of c14 grows. The other budgets add up to 54000, so the total goes from
    // 12399678 to 200054000, a digit longer than before.
    QByteArray bytes = budget.readAll().replace("c14,12345678", "c14,200000000");
    budget.close();
    QVERIFY(budget.open(QIODevice::WriteOnly | QIODevice::Truncate));
    budget.write(bytes);
    budget.close();
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    auto* list1 = control<QListWidget>(form2.get(), "List1");
    QCOMPARE(list1->item(14)->text(), QStringLiteral("支出計 200054000 1246655"));
    const QFontMetrics metrics(list1->font());
    for (int row = 0; row < list1->count(); ++row) {
        // Each row, not only the total, has to fit the visible width in the font of the list
        // itself.
        const QString line = list1->item(row)->text();
        QVERIFY2(metrics.horizontalAdvance(line) <= list1->viewport()->width(), qPrintable(line));
    }
}

void ReportsTest::form2SaysWhatNoCategoryCounts() {
    QFile file(dir_->path("G039606.d20"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The category numbers 0 and 17 lie just outside 1 to 16 on either side. The note counts both
    // entries and adds their amounts, 1 + 50000 = 50001. Opening for writing has replaced the June
    // entries of the book with these two.
    file.write("\"0602a\",0,1\r\n\"0606e\",17,50000\r\n");
    file.close();
    auto form2 = openForm2({"96", "06"});
    QVERIFY(form2);
    const QStringList note{QStringLiteral("項目番号が1～16でない明細:"),
                           QStringLiteral("2件 計 50001（集計外）")};
    QCOMPARE(form2->printedTexts().mid(0, 2), note);
    // Below the list, inside the window.
    const QPoint at = form2->shapes().back().a;
    // Shapes are placed in twips, 1440 to the inch, so the position is converted before it is
    // compared with the height in pixels. At 96 dpi the 240 twips added below the point are 16
    // pixels.
    QVERIFY(ui::twipsToPixels(at.y() + 240, form2->logicalDpiY()) <= form2->height());
}

void ReportsTest::form7ListsOnceRegistersAndCloses() {
    QVERIFY(support::copyGoldenBook("balances", dir_->prefix()));
    // The window works on this session, so it is declared first and destroyed last.
    support::WindowBook opened(fs_, dir_->prefix());
    reports::Form7 form7(opened.session);
    QVERIFY(activate(&form7));
    auto* grid = control<ui::Grid>(&form7, "Grid1");
    QVERIFY2(grid, "Grid1");
    // The last row is the sum of the accounts: 5000 + 120000 - 3000 = 122000.
    const std::vector<QStringList> rows = {{"口座名", "残高"},
                                           {"現金　　", "5000"},
                                           {"銀行", "120000"},
                                           {"ゆうちょ", "-3000"},
                                           {"合計 ", " 122000"}};
    QCOMPARE(gridRows(grid), rows);
    // A second activation must fill the grid anew and not append the accounts again.
    QVERIFY(activate(&form7));
    QCOMPARE(gridRows(grid), rows);
    // A smaller gap on the right than on the left of the drawn text shows that the amount is
    // aligned to the right.
    const support::TextGaps cash =
        support::textGaps(support::gridPicture(grid), grid->cellRect(1, 1));
    QVERIFY2(cash.right < cash.left, "the balance keeps to the right");

    // Command1 appends the total to the file of registered totals and closes the window.
    QTest::mouseClick(control<QPushButton>(&form7, "Command1"), Qt::LeftButton);
    QVERIFY(!form7.isVisible());
    QCOMPARE(support::goldenDifference(dir_->read(QStringLiteral("全合計.dat")), "balances",
                                       "全合計.dat"),
             QString());

    // Without the file of account names only the heading row is left and the total is 0. The file
    // of totals therefore keeps its two lines after the next press.
    QVERIFY(QFile::remove(dir_->path("口座名.dat")));
    QVERIFY(activate(&form7));
    QCOMPARE(form7.printedTexts(), QStringList{"口座名.datなし"});
    QCOMPARE(grid->rows(), 1);
    QTest::mouseClick(control<QPushButton>(&form7, "Command1"), Qt::LeftButton);
    // Nothing is registered for a total of 0.
    QCOMPARE(dir_->read(QStringLiteral("全合計.dat")).count('\n'), 2);
}

void ReportsTest::form7KeepsItsWindowWhenTheAppendFails() {
    QVERIFY(support::copyGoldenBook("balances", dir_->prefix()));
    // The day's snapshot is made, so that the first write the window makes is the append.
    QVERIFY(ledger::takeSnapshot({&fs_, dir_->prefix()},
                                 text::clock().today().toString(QStringLiteral("yyyyMMdd"))));
    // This file system fails the first write made through it. The snapshot above went through the
    // working fs_ and does not count.
    support::FaultyFileSystem failing(1);
    support::WindowBook opened(failing, dir_->prefix());
    reports::Form7 form7(opened.session);
    QVERIFY(activate(&form7));
    // Read before the press, so the comparison below shows that the failed append left no partial
    // line behind.
    const QByteArray before = dir_->read(QStringLiteral("全合計.dat"));
    QTest::mouseClick(control<QPushButton>(&form7, "Command1"), Qt::LeftButton);
    QVERIFY(form7.isVisible());
    QCOMPARE(control<QLabel>(&form7, "Label1")->text(),
             QStringLiteral("全合計.datに書き込めませんでした"));
    QCOMPARE(dir_->read(QStringLiteral("全合計.dat")), before);

    // After a failed append the window can still be closed through Command2.
    QTest::mouseClick(control<QPushButton>(&form7, "Command2"), Qt::LeftButton);
    QVERIFY(!form7.isVisible());
}

void ReportsTest::zengrphDrawsTheHistoryAnewOnEachActivation() {
    QFile history(dir_->path("全合計.dat"));
    QVERIFY(history.open(QIODevice::WriteOnly));
    // 1600000 yen is 160万円. Its point at 4200 and the topmost line at 1320, the one for 400, fit a
    // scale of 12 twips to 1万円: 240 × 12 = 2880.
    history.write("96/06/15   \\ 1600000\r\n");
    history.close();
    reports::zengrph graph(data_);
    QVERIFY(activate(&graph));
    const QColor ink = graph.palette().color(QPalette::WindowText);
    const QColor grid(6, 0, 0);
    QCOMPARE(graph.printedTexts(),
             (QStringList{"96", "97", "98", "99", " 200", " 300", " 400", "万円"}));
    std::vector<Shape> drawn;
    for (const Shape& shape : graph.shapes())
        if (shape.kind != Shape::Text) drawn.push_back(shape);
    // The dot and circle of the one total, then four lines for the years and three for the
    // amounts.
    QCOMPARE(drawn.size(), size_t{2 + 4 + 3});
    QCOMPARE(drawn[0], (Shape{Shape::Dot, {960, 4200}, {}, 0, ink, {}}));
    QCOMPARE(drawn[1], (Shape{Shape::Circle, {960, 4200}, {}, 30, QColor(2, 0, 0), {}}));
    QCOMPARE(drawn[2].kind, Shape::Line);
    QCOMPARE(drawn[2].color, grid);
    QCOMPARE(drawn[2].a.y(), 4440);
    QCOMPARE(drawn[8], (Shape{Shape::Line, {600, 1320}, {7200, 1320}, 0, grid, {}}));

    QVERIFY(history.open(QIODevice::Append));
    // The second total adds a joining line between the two points. It has the text colour while
    // the grid lines have their own, so counting by colour finds exactly this one.
    history.write("97/06/15   \\ 2000000\r\n");
    history.close();
    QVERIFY(activate(&graph));
    int lines = 0;
    for (const Shape& shape : graph.shapes())
        lines += shape.kind == Shape::Line && shape.color == ink;
    QCOMPARE(lines, 1);
    // Drawn on a cleared background.
    QCOMPARE(graph.shapes().front().text, QStringLiteral("96"));

    QTest::mouseClick(control<QPushButton>(&graph, "Command1"), Qt::LeftButton);
    QVERIFY(!graph.isVisible());
}

void ReportsTest::zengrphWithoutHistoryShowsTheEmptyFrame() {
    // The copied book has no registered totals, so the frame comes first and the message is the
    // first text.
    reports::zengrph graph(data_);
    QVERIFY(activate(&graph));
    QCOMPARE(graph.shapes().front(),
             (Shape{Shape::Box, {600, 600}, {7200, 4440}, 0, QColor(6, 0, 0), {}}));
    QCOMPARE(graph.printedTexts().first(), QStringLiteral("登録された合計がありません"));
}

void ReportsTest::zengrphPrintsLeaveTheirNoteOutOfTheNext() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is configured");
    support::DocumentsFolder documents;
    QFile history(dir_->path("全合計.dat"));
    QVERIFY(history.open(QIODevice::WriteOnly));
    history.write("96/06/15   \\ 1448520.16\r\n");
    history.close();
    reports::zengrph graph(data_);
    QVERIFY(activate(&graph));
    auto* print = control<QPushButton>(&graph, "Command2");
    // The second click follows with no activation in between, so the note of the first print is on
    // the window when the second is made.
    QTest::mouseClick(print, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);
    const QString second = documents.filePath(QStringLiteral("全合計の推移_2.pdf"));
    QCOMPARE(graph.printedTexts().last(), second);
    // The path has to remain the last text after the window is drawn again.
    QVERIFY(activate(&graph));
    QCOMPARE(graph.printedTexts().last(), second);
    const QString printed = pdfText(second);
    QVERIFY2(printed.contains(QStringLiteral("万円")), qPrintable(printed));
    QVERIFY2(!printed.contains(QStringLiteral("PDFに保存")), qPrintable(printed));
}

QTEST_MAIN(ReportsTest)
#include "reports_tests.moc"
