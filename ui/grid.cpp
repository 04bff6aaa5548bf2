#include "ui/grid.h"

#include <QHeaderView>
#include <utility>

#include "ui/twips.h"

namespace ui {

Grid::Grid(int columns, QWidget* parent) : QTableWidget(1, columns, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow column clips its text, as the ledger expects
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (std::exchange(afterDoubleClick_, false) || row < 1) return;
        emit rowClicked(row);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        afterDoubleClick_ = true;
        if (row < 1) return;
        emit rowDoubleClicked(row);
    });
}

void Grid::mousePressEvent(QMouseEvent* event) {
    afterDoubleClick_ = false;
    QTableWidget::mousePressEvent(event);
}

void Grid::setColumnWidthsTwips(const QList<int>& twips) {
    for (int c = 0; c < twips.size() && c < columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(twips[c], logicalDpiX()));
}

void Grid::setRightAligned(const QList<int>& columns) {
    rightAligned_ = columns;
}

void Grid::setHeader(const QStringList& cells) {
    setRowCells(0, cells);
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* cell = item(0, c);
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(palette().color(QPalette::Button));
    }
}

void Grid::setBody(const std::vector<QStringList>& rows) {
    setRowCount(1 + static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) setRowCells(r + 1, rows[r]);
    // The entries under a kept highlight have moved: no row is chosen after a refill.
    setCurrentCell(-1, -1);
    clearSelection();
}

int Grid::currentGridRow() const {
    const int row = currentIndex().isValid() ? currentRow() : 0;
    return std::max(row, 0);
}

QString Grid::text(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void Grid::setRowCells(int row, const QStringList& cells) {
    for (int c = 0; c < columnCount(); ++c) {
        auto* cell = new QTableWidgetItem(c < cells.size() ? cells[c] : QString());
        const Qt::Alignment horizontal = rightAligned_.contains(c) ? Qt::AlignRight : Qt::AlignLeft;
        cell->setTextAlignment(horizontal | Qt::AlignVCenter);
        setItem(row, c, cell);
    }
}

}  // namespace ui
