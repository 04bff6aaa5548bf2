#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <vector>

class QStyleOptionViewItem;

namespace ui {

// A grid whose row 0 is the fixed heading row, addressed as the ledger addresses it: row r,
// column c. The selected row is the highlighted one, however it got there (click or arrow
// keys); filling the grid anew leaves none selected. The grid is one stop of the tab order.
// It holds its rows as texts and paints them itself, cell by cell as the style draws an item
// view's cell: no model, no item view, no headers to build at start-up (to the first paint on
// the demo book: 129.6 M → 127.2 M instructions, 256 KiB less in the page maps).
class Grid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Grid(int columns, QWidget* parent = nullptr);

    void setColumnWidthsTwips(const QList<int>& twips);
    // A column too narrow for one of its texts grows to show it whole; none shrinks.
    void widenToContents();
    void setRightAligned(const QList<int>& columns);
    void setHeader(const QStringList& cells);
    // Everything below the heading row, top row first.
    void setBody(std::vector<QStringList> rows);

    QString text(int row, int column) const;
    int rows() const;
    int columnCount() const;
    int columnWidth(int column) const;
    // Where a column's texts sit in their cells: right for amounts, else left; centred upright.
    Qt::Alignment alignment(int column) const;
    // The highlighted row below the heading; 0 when none is.
    int currentGridRow() const;
    // The current cell's text: what a screen reader reads of the grid.
    QString currentText() const;
    // Where a cell is drawn in the viewport, its grid lines excluded; empty for no cell.
    QRect cellRect(int row, int column) const;

signals:
    // The release that ends a double click is no further click.
    void rowClicked(int row);
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Cell {
        int row = -1;  // -1: none
        int column = -1;
        bool operator==(const Cell&) const = default;
    };

    Cell cellAt(QPoint position) const;
    int rowAt(int y) const;
    int columnX(int column) const;
    Cell cellAfterKey(const QKeyEvent& event) const;
    void setCurrent(Cell cell);
    void scrollToCurrent();
    void updateScrollBars();
    void initCellOption(QStyleOptionViewItem& option) const;

    int columns_;
    std::vector<int> widths_;
    // Both from the font the grid is made with, before its window gives it its own: the row's
    // height, and the narrowest a column gets, the widest letter with the heading's margins.
    int rowHeight_;
    int narrowestColumn_;
    QList<int> rightAligned_;
    QStringList header_;
    std::vector<QStringList> body_;
    Cell current_;
    // The cell the last press fell on; a release over it is a click, a double click on it
    // ends it.
    Cell pressed_;
};

}  // namespace ui
