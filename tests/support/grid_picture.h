#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <algorithm>

#include "ui/grid.h"

namespace support {

// The grid as it is drawn on the screen.
inline QImage gridPicture(ui::Grid* grid) {
    return grid->viewport()->grab().toImage();
}

// The colour a cell is filled with, taken beside its left edge, where no text is drawn.
inline QColor cellFill(const QImage& picture, const QRect& cell) {
    return picture.pixelColor(cell.left() + 1, cell.center().y());
}

// The blank columns of pixels left and right of a cell's text: which side the text keeps to.
struct TextGaps {
    int left = 0;
    int right = 0;
};

inline TextGaps textGaps(const QImage& picture, const QRect& cell) {
    const QColor fill = cellFill(picture, cell);
    int first = cell.right() + 1, last = cell.left() - 1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (picture.pixelColor(x, y) != fill) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first - cell.left(), cell.right() - last};
}

// Whether a cell's fill is the highlight, focused or not: nearer to it than to the base colour,
// as the focus frame the style draws over the current cell tints it.
inline bool looksHighlighted(const ui::Grid* grid, const QColor& fill) {
    const auto distance = [&fill](const QColor& colour) {
        const int r = fill.red() - colour.red(), g = fill.green() - colour.green(),
                  b = fill.blue() - colour.blue();
        return r * r + g * g + b * b;
    };
    const QPalette& palette = grid->palette();
    const int base = distance(palette.color(QPalette::Base));
    return distance(palette.color(QPalette::Active, QPalette::Highlight)) < base ||
           distance(palette.color(QPalette::Inactive, QPalette::Highlight)) < base;
}

inline bool anyCellHighlighted(ui::Grid* grid) {
    const QImage picture = gridPicture(grid);
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QRect cell = grid->cellRect(r, c);
            if (picture.rect().contains(cell) && looksHighlighted(grid, cellFill(picture, cell)))
                return true;
        }
    return false;
}

}  // namespace support
