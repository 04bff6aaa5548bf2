// The grid the windows show their tables in, on its own: what it draws, where keys and clicks
// move its current cell, what it tells of clicks, its scroll bars and what a screen reader reads.
#include "ui/grid.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOption>
#include <QtTest>
#include <memory>

#include "support/grid_picture.h"

namespace {

// Every cell's text names the cell.
std::vector<QStringList> namedCells(int rows) {
    // Numbering starts at 1 because row 0 of the grid is the heading. The vector still counts from
    // 0, so body[1][0] is r2c0 and appears in grid row 2.
    std::vector<QStringList> body;
    for (int r = 1; r <= rows; ++r)
        body.push_back({QStringLiteral("r%1c0").arg(r), QStringLiteral("r%1c1").arg(r),
                        QStringLiteral("r%1c2").arg(r)});
    return body;
}

// Takes the first argument of each emission, in the order sent, so a repeated or misplaced signal
// shows in the list.
QList<int> rowsTold(const QSignalSpy& spy) {
    QList<int> rows;
    for (const QVariantList& signal : spy) rows.append(signal.at(0).toInt());
    return rows;
}

}  // namespace

// Each test function and each data row gets a new window from init, so no current cell, scroll
// position or focus carries over. The tests act through mouse, key and wheel events, then check
// the result through the grid's own getters, its signals, or a picture of it.
class GridTest : public QObject {
    Q_OBJECT

private slots:
    // 30 rows under the heading, eight of them in view, beside a field to take the focus.
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        // Created before the grid, which puts it first in the default tab order: Tab from here
        // reaches the grid. The window owns both as their parent.
        edit = new QLineEdit(window.get());
        edit->setGeometry(0, 0, 100, 20);
        grid = new ui::Grid(3, window.get());
        grid->setGeometry(0, 30, 260, 150);
        // A twip is 1/1440 inch. At 96 dots per inch these widths come to 100, 60 and 60 pixels,
        // 220 in all: within the grid's 260, but too wide for the 120 it is narrowed to in the
        // scroll bar test.
        grid->setColumnWidthsTwips({1500, 900, 900});
        grid->setRightAligned({1, 2});
        grid->setHeader({QStringLiteral("品目"), QStringLiteral("支出"), QStringLiteral("残高")});
        grid->setBody(namedCells(30));
        window->show();
        window->activateWindow();
        // The focus and the active highlight colour depend on the window being active, which the
        // window system grants only after a while.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void drawsTheHeadingTheTextsAndTheHighlight() {
        QPalette palette = grid->palette();
        // Two colours far apart tell from a single pixel colour which palette group the highlight
        // was drawn with.
        palette.setColor(QPalette::Active, QPalette::Highlight, Qt::red);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::blue);
        palette.setColor(QPalette::Base, Qt::white);
        grid->setPalette(palette);
        std::vector<QStringList> body = namedCells(30);
        body[1][0] = QStringLiteral("繰越繰越繰越繰越繰越繰越繰越繰越");
        grid->setBody(body);
        QImage picture = support::gridPicture(grid);
        QCOMPARE(support::cellFill(picture, grid->cellRect(0, 1)), palette.color(QPalette::Button));
        QCOMPARE(support::cellFill(picture, grid->cellRect(1, 1)), palette.color(QPalette::Base));
        const QRect cell = grid->cellRect(1, 0);
        QStyleOption option;
        option.initFrom(grid);
        const QRgb line = grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid);
        // QRect::right() is the last pixel inside the cell, so one further is the grid line; the
        // same holds for bottom() below.
        QCOMPARE(picture.pixelColor(cell.right() + 1, cell.center().y()), QColor::fromRgba(line));
        QCOMPARE(picture.pixelColor(cell.center().x(), cell.bottom() + 1), QColor::fromRgba(line));

        const support::TextGaps item = support::textGaps(picture, grid->cellRect(1, 0));
        QVERIFY2(item.left < item.right, "an item keeps to the left");
        const support::TextGaps amount = support::textGaps(picture, grid->cellRect(1, 1));
        QVERIFY2(amount.right < amount.left, "an amount keeps to the right");
        // A text too long for its column runs to the cell's edge, cut there, not shortened.
        const support::TextGaps clipped = support::textGaps(picture, grid->cellRect(2, 0));
        QVERIFY2(clipped.right <= 1, qPrintable(QString::number(clipped.right)));
        // Row 2 holds the long text in column 0. Had it run over into column 1, the blank space
        // left of r2c1 would be smaller than that of r1c1.
        QCOMPARE(support::textGaps(picture, grid->cellRect(2, 1)).left, amount.left);

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 1).center());
        picture = support::gridPicture(grid);
        // Focused, the highlight takes the active colour, under the style's focus frame.
        const QColor focused = support::cellFill(picture, grid->cellRect(3, 1));
        // Limits instead of an exact match leave room for what the focus frame adds, yet still
        // rule out blue and white, whose blue part is 255.
        QVERIFY2(focused.red() > 200 && focused.blue() < 100, qPrintable(focused.name()));
        // The highlight covers the current cell alone, not its whole row.
        QCOMPARE(support::cellFill(picture, grid->cellRect(3, 0)), palette.color(QPalette::Base));
        // The window stays active; losing the focus alone turns the highlight to the inactive
        // colour, and the cell stays current.
        edit->setFocus();
        picture = support::gridPicture(grid);
        QCOMPARE(support::cellFill(picture, grid->cellRect(3, 1)), QColor(Qt::blue));
    }

    void keysMoveTheCurrentCell_data() {
        QTest::addColumn<int>("startRow");  // -1: come in by Tab
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("key");  // 0: none
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // A streamed value must have exactly the type of its column, so the enum is turned into an
        // int here, as the keys are below.
        const int none = Qt::NoModifier;
        QTest::newRow("Tab rests on the heading") << -1 << 0 << 0 << none << 0 << 0;
        QTest::newRow("down from the heading") << -1 << 0 << int(Qt::Key_Down) << none << 1 << 0;
        QTest::newRow("up onto the heading") << 1 << 1 << int(Qt::Key_Up) << none << 0 << 1;
        QTest::newRow("up at the heading") << -1 << 0 << int(Qt::Key_Up) << none << 0 << 0;
        QTest::newRow("right") << 2 << 0 << int(Qt::Key_Right) << none << 2 << 1;
        QTest::newRow("right at the end") << 2 << 2 << int(Qt::Key_Right) << none << 2 << 2;
        QTest::newRow("home keeps the row") << 3 << 2 << int(Qt::Key_Home) << none << 3 << 0;
        QTest::newRow("control end")
            << 3 << 0 << int(Qt::Key_End) << int(Qt::ControlModifier) << 30 << 2;
        // A page is the eight rows in view: 1 + 8 = 9.
        QTest::newRow("page down") << 1 << 0 << int(Qt::Key_PageDown) << none << 9 << 0;
        // 3 - 8 would be -5, so the move stops at the heading, row 0, and keeps column 1.
        QTest::newRow("page up near the top") << 3 << 1 << int(Qt::Key_PageUp) << none << 0 << 1;
    }
    void keysMoveTheCurrentCell() {
        QFETCH(int, startRow);
        QFETCH(int, startColumn);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, column);
        // The rows that start on the heading come in by keyboard, where Tab alone makes cell 0,0
        // current.
        if (startRow < 0) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Tab);
        } else {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->cellRect(startRow, startColumn).center());
        }
        QCOMPARE(QApplication::focusWidget(), grid);
        if (key) QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(grid->currentGridRow(), row);
        // The column is checked through the text: no two cells share one, so a match settles the
        // column too.
        QCOMPARE(grid->currentText(), grid->text(row, column));
        // Moving must also scroll: row 30 lies far below the eight rows first in view, and its
        // cell has to end up wholly visible.
        QVERIFY(grid->viewport()->rect().contains(grid->cellRect(row, column)));
        // On the heading there is a current cell but no highlight.
        QCOMPARE(support::anyCellHighlighted(grid), row > 0);
    }

    void clicksTellTheirRowOnce() {
        QSignalSpy clicked(grid, &ui::Grid::rowClicked);
        QSignalSpy doubleClicked(grid, &ui::Grid::rowDoubleClicked);
        // Worked out at each call, since cellRect gives viewport positions that change with
        // scrolling.
        const auto centre = [this](int row) { return grid->cellRect(row, 1).center(); };
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(3));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(3));
        // Ends the double click. This release must not count as another click, so the list below
        // is 2, 3 and not 2, 3, 3.
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(3));
        QCOMPARE(rowsTold(clicked), (QList<int>{2, 3}));
        QCOMPARE(rowsTold(doubleClicked), QList<int>{3});
        // The heading, and a press let go over another row, are no clicks.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(0));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(0));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(4));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(5));
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(doubleClicked.size(), 1);

        // Moves the current cell off the heading first, so that the return to row 0 after setBody
        // can be told from the starting state.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(2));
        QCOMPARE(grid->currentGridRow(), 2);
        grid->setBody(namedCells(30));
        QCOMPARE(grid->currentGridRow(), 0);
        QVERIFY(!support::anyCellHighlighted(grid));
    }

    void scrollBarsShowOnlyWhatDoesNotFit() {
        QScrollBar* vertical = grid->verticalScrollBar();
        QScrollBar* horizontal = grid->horizontalScrollBar();
        QTRY_VERIFY(vertical->isVisible());
        QVERIFY(!horizontal->isVisible());
        // -120 is one wheel notch downwards, which should move the grid by the system's number of
        // lines. With three lines, row 3 ends at the viewport's top, so the heading scrolls away
        // with the rest.
        QWheelEvent down({50, 50}, grid->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &down);
        QCOMPARE(grid->cellRect(QApplication::wheelScrollLines(), 0).top(), 0);

        grid->setBody(namedCells(3));
        QTRY_VERIFY(!vertical->isVisible());
        // The new body fits, so the earlier wheel scroll must be gone and the heading back at the
        // top.
        QCOMPARE(grid->cellRect(0, 0).top(), 0);
        grid->resize(120, 150);
        QTRY_VERIFY(horizontal->isVisible());
        // At its far end the bar must bring the last column wholly into view, not just its left
        // part.
        horizontal->setValue(horizontal->maximum());
        QVERIFY(grid->viewport()->rect().contains(grid->cellRect(1, 2)));
    }

    void screenReaderReadsTheTableAndItsCurrentCell() {
        // The interface belongs to Qt and is not deleted here. The same pointer is asked again
        // after the click and the renaming, so its answers must follow the grid's present state.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::Table);
        // Without a name of its own, the grid is announced by its headings joined with spaces; a
        // name set later replaces them.
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("品目 支出 残高"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 1).center());
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("r2c1"));
        grid->setAccessibleName(QStringLiteral("記入"));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("記入"));
    }

private:
    std::unique_ptr<QWidget> window;
    // Plain pointers into the window's children: they are valid from init until cleanup deletes
    // the window.
    QLineEdit* edit = nullptr;
    ui::Grid* grid = nullptr;
};

QTEST_MAIN(GridTest)
#include "grid_tests.moc"
