#pragma once

#include <QStringList>
#include <QTableView>
#include <vector>

namespace ui {

class GridCells;

// A grid whose row 0 is the fixed heading row, addressed as the ledger addresses it: row r,
// column c. The selected row is the highlighted one, however it got there (click or arrow
// keys); filling the grid anew leaves none selected. The grid is one stop of the tab order.
// The rows are held as texts and drawn from them, so filling the grid allocates nothing per
// cell.
class Grid : public QTableView {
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
    // The highlighted row below the heading; 0 when none is.
    int currentGridRow() const;
    QRect cellRect(int row, int column) const;

signals:
    // The release that ends a double click is no further click.
    void rowClicked(int row);
    void rowDoubleClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    GridCells* cells_;
    bool afterDoubleClick_ = false;
};

}  // namespace ui
