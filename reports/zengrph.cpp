/*
 * Draws the registered grand totals as a curve with circles, or an empty frame with a hint when
 * there is no curve to draw. Each activation reads the file again, and drawGraph wipes the canvas
 * before drawing history and print note. printNote_ carries the result of the last print from one
 * drawing to the next, since text on the canvas is lost with each wipe.
 */
#include "reports/zengrph.h"

#include <QEvent>
#include <QPushButton>

#include "ledger/reports/trend_graph.h"
#include "store/grand_total_file.h"
#include "store/text_file.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/window_print.h"
#include "ui/window_setup.h"

namespace reports {

namespace {

const QColor kCircleColor = ui::bgr(2);
const QColor kGridColor = ui::bgr(6);
constexpr int kCircleRadius = 30;
const QRect kFrame{QPoint(600, 600), QPoint(7200, 4440)};
const QPoint kNotePosition{840, 180};  // between the two buttons
constexpr int kDrawingBottom = 4800;   // twips, below the year labels

}  // namespace

// The resize at the end can only enlarge the height, never cut it. At 96 dpi the drawing's 4800
// twips need 4800 / 1440 * 96 = 320 pixels.
zengrph::zengrph(const store::DataDir& dir, QWidget* parent) : ui::Canvas(parent), dir_(dir) {
    ui::setUpWindow(this, "zengrph", QStringLiteral("全合計の推移"), 795, 735, 7950, 4905);
    Command1 = ui::button(this, "Command1", QStringLiteral("EXIT"), 7080, 120, 615, 375);
    Command2 = ui::button(this, "Command2", QStringLiteral("印刷"), 120, 120, 615, 375);
    ui::chainTabOrder({Command1, Command2});
    // The year labels lie below the frame; the window shows them whole.
    resize(width(), std::max(height(), ui::twipsToPixels(kDrawingBottom, logicalDpiY())));

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &zengrph::printPage);
}

bool zengrph::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) drawGraph();
    return ui::Canvas::event(event);
}

void zengrph::drawGraph() {
    clear();
    // Returns early when there is no graph; the note is printed here and not in there, so it
    // appears in both cases.
    drawHistory();
    setTextPosition(kNotePosition);
    for (const QString& note : printNote_) print(note);
}

void zengrph::drawHistory() {
    const auto lines = store::readGrandTotalLines(dir_);
    // Empty for two reasons: the lines could not be read, or they were read but give no graph. The
    // branch below tells them apart.
    const auto graph = lines ? ledger::trendGraph(*lines) : std::nullopt;
    if (!graph) {
        // Nothing to draw from: the empty frame and what to do about it.
        const QString path = store::grandTotalPath(dir_);
        box(kFrame, kGridColor, false);
        setTextPosition(kFrame.topLeft() + QPoint(240, 240));
        // Only a file that could not be read though it is not known to be absent gets the
        // unreadable message. An absent file, or one without a usable total, gets the advice to
        // register one.
        if (!lines && dir_.fs->exists(path) != store::Existence::absent) {
            print(store::unreadableMessage(path));
        } else {
            print(QStringLiteral("登録された合計がありません"));
            print(QStringLiteral("「残高表示、合計登録」で登録できます"));
        }
        return;
    }
    for (const ledger::TrendLabel& label : graph->yearLabels) {
        setTextPosition(label.at);
        print(label.text);
    }
    for (const ledger::TrendLabel& label : graph->valueLabels) {
        setTextPosition(label.at);
        print(label.text);
    }
    setTextPosition(graph->unitLabel.at);
    print(graph->unitLabel.text);
    const QColor ink = palette().color(QPalette::WindowText);
    // The first point has no line leading to it, so it is drawn ahead of the loop, which adds a
    // segment and its end circle. Three points give three circles and two segments.
    dot(graph->points.front(), ink);
    circle(graph->points.front(), kCircleRadius, kCircleColor);
    for (size_t i = 1; i < graph->points.size(); ++i) {
        line(graph->points[i - 1], graph->points[i], ink);
        circle(graph->points[i], kCircleRadius, kCircleColor);
    }
    // The grid comes last and so runs over the curve and circles where they cross.
    for (const ledger::TrendLine& grid : graph->verticalGrid) line(grid.from, grid.to, kGridColor);
    for (const ledger::TrendLine& grid : graph->horizontalGrid)
        line(grid.from, grid.to, kGridColor);
}

// The print shows the graph without the note of an earlier print.
void zengrph::printPage() {
    // The old note must be gone from the canvas before the window is printed; the second drawing
    // then puts up the new one.
    printNote_.clear();
    drawGraph();
    printNote_ = ui::printWindow(*this, QStringLiteral("全合計の推移")).noteLines();
    drawGraph();
}

}  // namespace reports
