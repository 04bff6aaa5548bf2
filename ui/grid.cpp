/*
 * Draws a table of texts and lets the user move through it; row 0 is the heading and the body
 * starts at row 1. The scroll bars count whole rows and columns, not pixels, so cellRect, columnX,
 * rowAt and cellAt all convert between cells and viewport pixels through the bars' values. Mouse
 * and key events are turned into a cell, which setCurrent stores, and painting reads it back to
 * place the highlight. Changes to the body or the column widths must be followed by
 * updateScrollBars, since the bars' ranges depend on both.
 */
#include "ui/grid.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/twips.h"

namespace ui {

namespace {

// What a column is before the window gives it a width: the style's width of a table column.
constexpr int kUnsetColumnWidth = 100;

// What a screen reader learns of the grid: a table, its name (the heading row's texts unless
// the grid was given one) and the current cell's text.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(Grid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    QString text(QAccessible::Text kind) const override {
        const auto* grid = static_cast<const Grid*>(widget());
        if (kind == QAccessible::Value) return grid->currentText();
        if (kind != QAccessible::Name || !grid->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        QStringList heading;
        for (int column = 0; column < grid->columnCount(); ++column)
            heading.append(grid->text(0, column));
        return heading.join(QLatin1Char(' '));
    }
};

// A null answer leaves objects that are not a Grid to Qt's other factories.
QAccessibleInterface* gridAccessible(const QString& className, QObject* object) {
    auto* grid = qobject_cast<Grid*>(object);
    if (!grid || className != QLatin1String(Grid::staticMetaObject.className())) return nullptr;
    return new GridAccessible(grid);
}

}  // namespace

Grid::Grid(int columns, QWidget* parent)
    : QAbstractScrollArea(parent),
      columns_(columns),
      widths_(static_cast<size_t>(columns), kUnsetColumnWidth),
      rowHeight_(fontMetrics().height() + 4),
      narrowestColumn_(fontMetrics().maxWidth() +
                       2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this)) {
    // The static is initialised once, so the factory is installed with the first grid and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(gridAccessible), true);
    Q_UNUSED(accessible);
    updateScrollBars();
}

// Columns beyond the list keep their width and surplus entries are ignored. No column gets
// narrower than the font's widest character plus the header margins.
void Grid::setColumnWidthsTwips(const QList<int>& twips) {
    for (int c = 0; c < twips.size() && c < columnCount(); ++c)
        widths_[static_cast<size_t>(c)] =
            std::max(twipsToPixels(twips[c], logicalDpiX()), narrowestColumn_);
    updateScrollBars();
    viewport()->update();
}

void Grid::widenToContents() {
    // The style and font must be settled before texts are measured with them.
    ensurePolished();
    QStyleOptionViewItem option;
    initCellOption(option);
    for (int c = 0; c < columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < rows(); ++r) {
            option.text = text(r, c);
            const QSize size =
                style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this);
            widest = std::max(widest, size.width());
        }
        // Columns only grow here: in a column of 100, a text 80 wide changes nothing and one 120
        // wide makes it 121.
        int& width = widths_[static_cast<size_t>(c)];
        width = std::max(width, widest + 1);  // and the grid line
    }
    updateScrollBars();
    viewport()->update();
}

void Grid::setRightAligned(const QList<int>& columns) {
    rightAligned_ = columns;
    viewport()->update();
}

void Grid::setHeader(const QStringList& cells) {
    header_ = cells;
    viewport()->update();
}

void Grid::setBody(std::vector<QStringList> rows) {
    body_ = std::move(rows);
    // The entries under a kept highlight have moved: no row is chosen after a refill.
    current_ = {};
    // A press begun before the refill must not end as a click on whatever row now lies there.
    pressed_ = {};
    updateScrollBars();
    viewport()->update();
}

// Grid row n is body_[n - 1]. Cells outside the table, and those a short row lacks, read as empty,
// so callers may pass the position of no cell.
QString Grid::text(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0) return {};
    const QStringList& cells = row == 0 ? header_ : body_[static_cast<size_t>(row) - 1];
    return column < cells.size() ? cells[column] : QString();
}

// The heading counts, so this is at least 1, which the clamp in updateScrollBars relies on.
int Grid::rows() const {
    return static_cast<int>(body_.size()) + 1;
}

int Grid::columnCount() const {
    return columns_;
}

int Grid::columnWidth(int column) const {
    return column >= 0 && column < columns_ ? widths_[static_cast<size_t>(column)] : 0;
}

Qt::Alignment Grid::alignment(int column) const {
    return (rightAligned_.contains(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Gives 0 both for the heading and when there is no current cell.
int Grid::currentGridRow() const {
    return std::max(current_.row, 0);
}

QString Grid::currentText() const {
    return text(current_.row, current_.column);
}

// The rectangle leaves out the last pixel at the right and bottom, where paintEvent draws the grid
// lines. With rows 20 high and the bar at 1, row 3 starts at y 40 and is 19 high. Rows scrolled
// off the top get a negative y.
QRect Grid::cellRect(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= columns_) return {};
    const int y = (row - verticalScrollBar()->value()) * rowHeight_;
    return {columnX(column), y, columnWidth(column) - 1, rowHeight_ - 1};
}

// The viewport's x of a column's left edge; columnX(columnCount()) is the table's right end.
int Grid::columnX(int column) const {
    // At most one of the loops runs. With widths 50, 60, 70 and the bar at 1, column 2 is at 60
    // and column 0 at -50.
    int x = 0;
    for (int c = horizontalScrollBar()->value(); c < column; ++c)
        x += widths_[static_cast<size_t>(c)];
    for (int c = column; c < horizontalScrollBar()->value(); ++c)
        x -= widths_[static_cast<size_t>(c)];
    return x;
}

int Grid::rowAt(int y) const {
    // With rows 20 high and the bar at 3, y 25 is 85 in the table and so row 4. Negative values
    // are turned away before the division, which would round -5 / 20 to row 0.
    const int inTable = y + verticalScrollBar()->value() * rowHeight_;
    if (inTable < 0 || inTable >= rows() * rowHeight_) return -1;
    return inTable / rowHeight_;
}

Grid::Cell Grid::cellAt(QPoint position) const {
    const int row = rowAt(position.y());
    if (row < 0 || position.x() < 0) return {};
    // A column ends just before the next one starts: with widths 50 and 60 from the left edge, x
    // 49 is in the first and x 50 in the second. Past the last column there is no cell.
    for (int c = horizontalScrollBar()->value(), x = 0; c < columns_; ++c) {
        x += widths_[static_cast<size_t>(c)];
        if (position.x() < x) return {row, c};
    }
    return {};
}

// The option an item view hands its style for a cell, as a table view sets it up.
void Grid::initCellOption(QStyleOptionViewItem& option) const {
    option.initFrom(this);
    // These states describe the whole widget and would mark each cell; paintEvent gives the focus
    // back to the current cell alone.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    // Unfocused, the highlight takes the inactive colours.
    if (!hasFocus()) option.state &= ~QStyle::State_Active;
    if (option.state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Active);
    option.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideNone;  // a narrow column clips its text, as the ledger expects
    option.showDecorationSelected = true;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    option.styleObject = nullptr;
}

void Grid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initCellOption(option);
    // One option serves all the cells, so its state is reset for each; otherwise the highlight
    // would carry over to the cells drawn after the current one.
    const QStyle::State unselected = option.state;
    const QBrush heading(palette().color(QPalette::Button));

    // Nothing is drawn past the table's last row and column.
    QRect dirty = event->rect();
    dirty.setRight(std::min(dirty.right(), columnX(columns_) - 1));
    // The added pixel is the line under the last row. A last row at y 40, 20 high, ends at 59,
    // which rowAt still counts as that row, so the lookups below find a cell.
    dirty.setBottom(std::min(dirty.bottom(), cellRect(rows() - 1, 0).bottom() + 1));
    if (!dirty.isValid()) return;
    const int top = rowAt(dirty.top()), bottom = rowAt(dirty.bottom());
    const int left = cellAt({dirty.left(), cellRect(top, 0).top()}).column;
    const int right = cellAt({dirty.right(), cellRect(top, 0).top()}).column;
    if (top < 0 || left < 0) return;

    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            option.rect = cellRect(r, c);
            option.text = text(r, c);
            option.displayAlignment = alignment(c);
            option.backgroundBrush = r == 0 ? heading : QBrush();
            option.state = unselected;
            if (current_ == Cell{r, c}) {
                // The heading can be current, but it shows only the focus mark and never the
                // selection.
                if (r > 0) option.state |= QStyle::State_Selected;
                if (hasFocus()) option.state |= QStyle::State_HasFocus;
            }
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
            style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
        }
    }

    // The lines are drawn after the cells, in the pixel that cellRect leaves free.
    const int gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 1, Qt::SolidLine));
    for (int r = top; r <= bottom; ++r) {
        const int y = cellRect(r, 0).bottom() + 1;
        painter.drawLine(QLineF(dirty.left(), y, dirty.right(), y).translated(0.5, 0.5));
    }
    for (int c = left; c <= right; ++c) {
        const int x = cellRect(top, c).right() + 1;
        painter.drawLine(QLineF(x, dirty.top(), x, dirty.bottom()).translated(0.5, 0.5));
    }
}

// The bars scroll by whole rows and columns; a bar shows only when the table does not fit.
void Grid::updateScrollBars() {
    QSize area = viewport()->size();
    const QSize whole = maximumViewportSize();
    // When the table fits the viewport as it would be without bars, that size is used; otherwise
    // the room taken by bars already showing could keep them there.
    if (whole.width() >= columnX(columns_) - columnX(0) && whole.height() >= rows() * rowHeight_)
        area = whole;

    // Only whole rows count: 10 rows of 20 in 130 pixels show 6, so the range is 0 to 4 and the
    // last page ends with the last row.
    const int rowsShown = std::clamp(area.height() / rowHeight_, 1, rows());
    verticalScrollBar()->setRange(0, rows() - rowsShown);
    verticalScrollBar()->setPageStep(rowsShown);
    verticalScrollBar()->setSingleStep(1);

    int columnsShown = 0;
    // Counts from the right how many columns fit on the last page. Widths 50, 60, 70 in 140 pixels
    // add up to 70, 130, then 180, which stops the count at two and makes the range 0 to 1.
    for (int c = columns_ - 1, width = 0; c >= 0; --c, ++columnsShown) {
        width += widths_[static_cast<size_t>(c)];
        if (width > area.width()) break;
    }
    // A last column wider than the view still counts as shown, so that the bar can reach it.
    columnsShown = std::max(columnsShown, 1);
    horizontalScrollBar()->setRange(0, columns_ - columnsShown);
    horizontalScrollBar()->setPageStep(columnsShown);
    horizontalScrollBar()->setSingleStep(1);
}

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The number of rows and columns that fit depends on the new size.
    updateScrollBars();
}

void Grid::scrollContentsBy(int, int) {
    // The bars already hold their new values, from which painting works out the cells' places.
    viewport()->update();
}

void Grid::setCurrent(Cell cell) {
    if (cell == current_) return;
    current_ = cell;
    viewport()->update();
    // The event carries the new cell's text, so current_ must be set before it is built.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent change(this, currentText());
        QAccessible::updateAccessibility(&change);
    }
}

// Shows the whole of the current cell, moving the view as little as it can.
void Grid::scrollToCurrent() {
    if (current_.row < 0) return;
    const QRect cell = cellRect(current_.row, current_.column);
    const QSize area = viewport()->size();
    // A row above the view, or taller than it, goes to the top; one cut off below becomes the
    // lowest whole row. With rows of 20 in 130 pixels and the bar at 0, row 6 would end at 140, so
    // the bar moves to 6 - 6 + 1 = 1.
    if (cell.top() < 0 || rowHeight_ > area.height())
        verticalScrollBar()->setValue(current_.row);
    else if (cell.top() + rowHeight_ > area.height())
        verticalScrollBar()->setValue(current_.row - std::max(area.height() / rowHeight_, 1) + 1);

    const int width = columnWidth(current_.column);
    if (cell.left() < 0 || width > area.width()) {
        horizontalScrollBar()->setValue(current_.column);
    } else if (cell.left() + width > area.width()) {
        int first = current_.column;
        // Walks left while one more column still fits beside the current one. Widths 50, 60, 70 in
        // 140 pixels with the last current: 130 fits, 180 does not, so column 1 comes first.
        for (int shown = width; first > 0; --first) {
            shown += columnWidth(first - 1);
            if (shown > area.width()) break;
        }
        horizontalScrollBar()->setValue(first);
    }
}

// Where a key moves the current cell; the current cell itself for a key that moves nothing.
Grid::Cell Grid::cellAfterKey(const QKeyEvent& event) const {
    static constexpr int kMoves[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                     Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    const int key = event.key();
    if (std::find(std::begin(kMoves), std::end(kMoves), key) == std::end(kMoves)) return current_;
    // With no current cell, any of these keys starts at the heading's first cell.
    if (current_.row < 0) return {0, 0};
    const bool wholeTable = event.modifiers() & Qt::ControlModifier;
    const QRect cell = cellRect(current_.row, current_.column);
    Cell next = current_;
    switch (key) {
        case Qt::Key_Up:
            next.row = std::max(next.row - 1, 0);
            break;
        case Qt::Key_Down:
            next.row = std::min(next.row + 1, rows() - 1);
            break;
        case Qt::Key_Left:
            next.column = std::max(next.column - 1, 0);
            break;
        case Qt::Key_Right:
            next.column = std::min(next.column + 1, columns_ - 1);
            break;
        case Qt::Key_Home:
            next = {wholeTable ? 0 : next.row, 0};
            break;
        case Qt::Key_End:
            next = {wholeTable ? rows() - 1 : next.row, columns_ - 1};
            break;
        case Qt::Key_PageUp:
            // Moves the cell's bottom edge up by the view's height. With rows of 20, a view of 100
            // and the bar at 3, row 7 ends at 98; y -2 is 58 in the table, row 2. Above the table,
            // rowAt's -1 becomes row 0.
            next.row = std::max(rowAt(cell.bottom() - viewport()->height()), 0);
            break;
        case Qt::Key_PageDown: {
            // The same from the top edge downwards: row 7 starts at 80, and y 180 is 240 in the
            // table, row 12. Past the end, the last row is taken.
            const int row = rowAt(cell.top() + viewport()->height());
            next.row = row < 0 ? rows() - 1 : row;
            break;
        }
    }
    return next;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(currentText());
        return;
    }
    const Cell next = cellAfterKey(*event);
    if (next == current_) {
        // Keys that move nothing, such as Up on the heading, go on to the parent widget.
        event->ignore();
        return;
    }
    setCurrent(next);
    scrollToCurrent();
}

void Grid::mousePressEvent(QMouseEvent* event) {
    // Remembered for the release and the double click, which compare their cell with it. A press
    // outside the table clears it but leaves the current cell alone.
    pressed_ = cellAt(event->position().toPoint());
    if (pressed_.row < 0) return;
    setCurrent(pressed_);
    // Not at once: a second click of a double click must find the row it was aimed at.
    QTimer::singleShot(QApplication::doubleClickInterval() + 100, this, &Grid::scrollToCurrent);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    // Dragging moves the current cell only when the press began on a cell; pressed_ itself stays
    // where it was.
    if (event->buttons() == Qt::NoButton || pressed_.row < 0) return;
    const Cell cell = cellAt(event->position().toPoint());
    if (cell.row >= 0) setCurrent(cell);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    const Cell cell = cellAt(event->position().toPoint());
    // A click needs the left button and a release on the cell that was pressed, so a drag to
    // another cell emits nothing, nor does the heading.
    if (event->button() == Qt::LeftButton && cell.row > 0 && cell == pressed_)
        emit rowClicked(cell.row);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const Cell cell = cellAt(event->position().toPoint());
    // Two quick clicks on different cells are not a double click: the second counts as a new
    // press.
    if (cell.row < 0 || cell != pressed_) {
        mousePressEvent(event);
        return;
    }
    // Cleared so that the release ending the double click does not emit rowClicked a second time.
    pressed_ = {};
    if (cell.row > 0) emit rowDoubleClicked(cell.row);
}

void Grid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Come by the keyboard, the focus rests on the heading: no row is chosen by itself.
    if (current_.row < 0 && event->reason() != Qt::MouseFocusReason) setCurrent({0, 0});
    // The highlight's colours and the focus mark depend on hasFocus, so gaining and losing the
    // focus both repaint.
    viewport()->update();
}

void Grid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace ui
