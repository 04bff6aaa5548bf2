#pragma once

#include <QString>

#include "ui/printing.h"

class QPainter;

namespace ui {

class Canvas;

// Draws a window as its screen shows it, in vectors so that its texts stay texts: the
// background drawing, then every visible control over it (labels, buttons, text boxes, and
// the visible lines of list boxes and cells of grids). The window's logical pixels are scaled by
// `scale`.
void paintWindow(QPainter& painter, const Canvas& window, qreal scale);

// One page with the window's caption and the window, on the default printer or, without
// one, into a new PDF file named by pdfStem (ui/printing.h).
PrintOutcome printWindow(const Canvas& window, const QString& pdfStem);

}  // namespace ui
