/*
 * Redraws a window through a painter, each direct child by a routine chosen from its type, using
 * its geometry, palette and text. printWindow prepares the page, the scale and the caption and
 * then calls paintWindow, which draws the background and hands the visible controls to
 * paintControl. The drawing routines work in the window's logical pixels and leave the scaling to
 * the painter's transform.
 */
#include "ui/window_print.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPainter>

#include "ui/canvas.h"
#include "ui/grid.h"

namespace ui {

namespace {

constexpr qreal kMarginMillimetres = 15;
constexpr int kTextMargin = 3;  // logical pixels between a box's edge and its text

// A font sized in logical pixels follows the painter's scale on any device.
QFont scalableFont(const QWidget& widget) {
    QFont font = widget.font();
    // QFontInfo gives the pixel size of the font really in use, also where the font was set in
    // points. A point size would be converted with the printer's DPI and then scaled once more.
    font.setPixelSize(QFontInfo(widget.font()).pixelSize());
    return font;
}

void paintFrame(QPainter& painter, const QRect& box, const QColor& fill) {
    painter.fillRect(box, fill);
    painter.setPen(QColor(Qt::gray));
    // The outline drawn by drawRect reaches one pixel past the rectangle's width and height, so
    // the box is reduced by 1 to keep the line inside.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void paintLabel(QPainter& painter, const QLabel& label, const QRect& box) {
    // Without its own fill, a label lets the window's background drawing show through.
    if (label.autoFillBackground()) painter.fillRect(box, label.palette().color(QPalette::Window));
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(box, static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
}

void paintButton(QPainter& painter, const QAbstractButton& button, const QRect& box) {
    paintFrame(painter, box, button.palette().color(QPalette::Button));
    painter.setPen(button.palette().color(QPalette::ButtonText));
    painter.drawText(box, Qt::AlignCenter, button.text());
}

void paintLineEdit(QPainter& painter, const QLineEdit& edit, const QRect& box) {
    paintFrame(painter, box, edit.palette().color(QPalette::Base));
    painter.setPen(edit.palette().color(QPalette::Text));
    painter.drawText(box.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignVCenter, edit.text());
}

// The lines the list box shows, where it shows them, the chosen one highlighted.
void paintList(QPainter& painter, const QListWidget& list, const QRect& box) {
    paintFrame(painter, box, list.palette().color(QPalette::Base));
    // The viewport's geometry is relative to the list, and an item's rectangle to the viewport, so
    // two shifts lead to window coordinates. With the list at (100, 50), its viewport at (1, 1)
    // and an item at (0, 20), the line starts at (101, 71).
    const QRect view = list.viewport()->geometry().translated(box.topLeft());
    painter.save();
    // Replaces the clip set by paintWindow and cuts off half-visible lines; restore() brings the
    // former clip back for the next control.
    painter.setClipRect(view);
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        const QRect line = list.visualItemRect(item).translated(view.topLeft());
        if (!line.intersects(view)) continue;
        QColor ink = list.palette().color(QPalette::Text);
        if (item->isSelected()) {
            painter.fillRect(line, list.palette().color(QPalette::Highlight));
            ink = list.palette().color(QPalette::HighlightedText);
        }
        painter.setPen(ink);
        painter.drawText(line.adjusted(kTextMargin, 0, 0, 0), Qt::AlignVCenter, item->text());
    }
    painter.restore();
}

// The cells the grid shows, where it shows them, with their alignment and background.
void paintGrid(QPainter& painter, const Grid& grid, const QRect& box) {
    paintFrame(painter, box, grid.palette().color(QPalette::Base));
    const QRect view = grid.viewport()->geometry().translated(box.topLeft());
    painter.save();
    painter.setClipRect(view);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QRect cell = grid.cellRect(row, column).translated(view.topLeft());
            if (!cell.intersects(view)) continue;
            // Row 0 is filled like a button, as a heading, before its lines and text are drawn,
            // since a later fill would cover them.
            if (row == 0) painter.fillRect(cell, grid.palette().color(QPalette::Button));
            painter.setPen(QColor(Qt::lightGray));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(grid.palette().color(QPalette::Text));
            painter.drawText(cell.adjusted(kTextMargin, 0, -kTextMargin, 0),
                             static_cast<int>(grid.alignment(column)), grid.text(row, column));
        }
    }
    painter.restore();
}

// Expects a direct child of the window, as geometry() is relative to the parent. The font is set
// here because the routines below draw with the painter's current one. A control of any other type
// gets an empty frame.
void paintControl(QPainter& painter, const QWidget& control) {
    const QRect box = control.geometry();
    painter.setFont(scalableFont(control));
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        paintLabel(painter, *label, box);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        paintButton(painter, *button, box);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        paintLineEdit(painter, *edit, box);
    } else if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        paintList(painter, *list, box);
    } else if (const auto* grid = qobject_cast<const Grid*>(&control)) {
        paintGrid(painter, *grid, box);
    } else {
        paintFrame(painter, box, control.palette().color(QPalette::Base));
    }
}

}  // namespace

void paintWindow(QPainter& painter, const Canvas& window, qreal scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.setClipRect(window.rect());
    painter.fillRect(window.rect(), window.palette().color(QPalette::Window));
    painter.setFont(scalableFont(window));
    // Pixels per twip: 1/15 at 96 DPI.
    window.paint(painter, window.logicalDpiX() / 1440.0);
    for (const QObject* child : window.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        // isVisible() is also false for the children of a window that is not shown. Dialogs owned
        // by the window are children too, and isWindow() leaves them out.
        if (control && control->isVisible() && !control->isWindow())
            paintControl(painter, *control);
    }
    // The outline comes last, so that controls touching the edge do not cover it.
    painter.setClipping(false);
    painter.setPen(QColor(Qt::gray));
    painter.drawRect(window.rect().adjusted(0, 0, -1, -1));
    painter.restore();
}

PrintOutcome printWindow(const Canvas& window, const QString& pdfStem) {
    return printPages(
        window.windowTitle(), pdfStem, [&](QPainter& painter, QPagedPaintDevice& printer) {
            const qreal margin = kMarginMillimetres * unitsPerMillimetre(printer);
            const QRectF page = pagePaintRect(printer);
            // The window at its size on the screen, shrunk where the page is narrower.
            const qreal natural = printer.logicalDpiX() / window.logicalDpiX();
            // A page 9000 units wide with margins of 700 allows a window of 1000 pixels at most
            // 7.6 units per pixel. The max() avoids dividing by zero for a window without width.
            const qreal scale =
                std::min(natural, (page.width() - 2 * margin) / std::max(1, window.width()));
            // The margin is in device units, so this shift must come before the scaling, which
            // would multiply it.
            painter.translate(margin, margin);
            painter.scale(scale, scale);
            const QFont caption = scalableFont(window);
            const QFontMetrics metrics(caption);
            painter.setFont(caption);
            painter.setPen(QColor(Qt::black));
            // Text drawn at a point has its baseline there, so the ascent puts the caption's top
            // at 0.
            painter.drawText(QPoint(0, metrics.ascent()), window.windowTitle());
            // Leaves half a line below the caption: a height of 16 moves the window down by 24.
            painter.translate(0, metrics.height() * 3 / 2);
            // The painter is scaled already, so a factor other than 1 would apply on top of that.
            paintWindow(painter, window, 1);
        });
}

}  // namespace ui
