#include "ui/grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <algorithm>
#include <utility>

#include "ui/twips.h"

namespace ui {

// The texts of the grid, row 0 the heading row; what the view asks of a cell is worked out
// when it is drawn.
class GridCells : public QAbstractTableModel {
public:
    GridCells(int columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(body_.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }

    QString text(int row, int column) const {
        if (row < 0 || row >= rowCount() || column < 0) return {};
        const QStringList& cells = row == 0 ? header_ : body_[static_cast<size_t>(row) - 1];
        return column < cells.size() ? cells[column] : QString();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        switch (role) {
            case Qt::DisplayRole:
                return text(index.row(), index.column());
            case Qt::TextAlignmentRole: {
                const Qt::Alignment horizontal =
                    rightAligned_.contains(index.column()) ? Qt::AlignRight : Qt::AlignLeft;
                return static_cast<int>(horizontal | Qt::AlignVCenter);
            }
            case Qt::BackgroundRole:
                return index.row() == 0 ? QVariant(headingColour_) : QVariant();
            default:
                return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (index.row() == 0) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void setRightAligned(const QList<int>& columns) { rightAligned_ = columns; }

    void setHeader(const QStringList& cells, const QColor& colour) {
        header_ = cells;
        headingColour_ = colour;
        emit dataChanged(index(0, 0), index(0, columns_ - 1));
    }

    void setBody(std::vector<QStringList> body) {
        beginResetModel();
        body_ = std::move(body);
        endResetModel();
    }

private:
    int columns_;
    QStringList header_;
    std::vector<QStringList> body_;
    QList<int> rightAligned_;
    QColor headingColour_;
};

Grid::Grid(int columns, QWidget* parent)
    : QTableView(parent), cells_(new GridCells(columns, this)) {
    // Hidden before the model comes, so that no heading is measured: 3 M instructions, about
    // 1 ms, of the window's start-up.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(cells_);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow column clips its text, as the ledger expects
    setTabKeyNavigation(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (std::exchange(afterDoubleClick_, false) || index.row() < 1) return;
        emit rowClicked(index.row());
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        afterDoubleClick_ = true;
        if (index.row() < 1) return;
        emit rowDoubleClicked(index.row());
    });
}

void Grid::mousePressEvent(QMouseEvent* event) {
    afterDoubleClick_ = false;
    QTableView::mousePressEvent(event);
}

void Grid::setColumnWidthsTwips(const QList<int>& twips) {
    for (int c = 0; c < twips.size() && c < columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(twips[c], logicalDpiX()));
}

void Grid::widenToContents() {
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, std::max(columnWidth(c), sizeHintForColumn(c)));
}

void Grid::setRightAligned(const QList<int>& columns) {
    cells_->setRightAligned(columns);
}

void Grid::setHeader(const QStringList& cells) {
    cells_->setHeader(cells, palette().color(QPalette::Button));
}

void Grid::setBody(std::vector<QStringList> rows) {
    cells_->setBody(std::move(rows));
    // The entries under a kept highlight have moved: no row is chosen after a refill.
    selectionModel()->clear();
}

int Grid::currentGridRow() const {
    return std::max(currentIndex().row(), 0);
}

QString Grid::text(int row, int column) const {
    return cells_->text(row, column);
}

int Grid::rows() const {
    return cells_->rowCount();
}

int Grid::columnCount() const {
    return cells_->columnCount();
}

QRect Grid::cellRect(int row, int column) const {
    return visualRect(cells_->index(row, column));
}

}  // namespace ui
