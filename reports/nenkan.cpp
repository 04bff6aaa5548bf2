/*
 * Shows one year as a table of 17 columns and draws a chosen row of it as bars below. showYear
 * loads table_, and the grid, the row choice, the chart, the print and the CSV export all work
 * from that copy, so they agree until the next load. The year buttons, the typed year and each
 * activation of the window lead to showYear; a new row choice only redraws the chart.
 */
#include "reports/nenkan.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ledger/reports/csv_text.h"
#include "ledger/reports/year_chart.h"
#include "text/number.h"
#include "ui/book_command.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/export_file_choice.h"
#include "ui/grid.h"
#include "ui/window_print.h"
#include "ui/window_setup.h"

namespace reports {

namespace {

// QRect takes two corners here, not a corner and a size. The area begins right of Combo1, which
// ends at 120 + 2520 = 2640, and below the grid, which ends at 600 + 5040 = 5640.
const QRect kChartArea{QPoint(2880, 6120), QPoint(13920, 8160)};
constexpr int kNameTwips = 1140;
// Wide enough for a month of six figures, such as a salary of 245,000.
constexpr int kMonthTwips = 900;
constexpr int kSumTwips = 1080;

// One name, twelve months and four sums make the grid's 17 columns. Their widths add up to 1140 +
// 12 * 900 + 4 * 1080 = 16260, just inside the grid's 16320; a wider column here uses up that
// margin.
QList<int> columnWidths() {
    QList<int> widths{kNameTwips};
    for (int m = 0; m < 12; ++m) widths.append(kMonthTwips);
    for (int c = 0; c < 4; ++c) widths.append(kSumTwips);
    return widths;
}

// Column 0 holds the names and is left out; 1 to 16 are the twelve months and the four sums.
QList<int> amountColumns() {
    QList<int> columns;
    for (int c = 1; c <= 16; ++c) columns.append(c);
    return columns;
}

}  // namespace

// Loads nothing yet: only the year is stored at the end, and the first activation of the window
// reads the table for it.
nenkan::nenkan(const store::DataDir& dir, int year, QWidget* parent)
    : ui::Canvas(parent), dir_(dir) {
    ui::setUpWindow(this, "nenkan", QStringLiteral("年間集計"), 300, 300, 16560, 8880);
    Command1 = ui::button(this, "Command1", QStringLiteral("-"), 120, 120, 375, 375);
    Text1 = ui::make<QLineEdit>(this, "Text1", 495, 120, 855, 375);
    Command2 = ui::button(this, "Command2", QStringLiteral("+"), 1350, 120, 375, 375);
    Command3 = ui::button(this, "Command3", QStringLiteral("印刷"), 1920, 120, 615, 375);
    Command4 = ui::button(this, "Command4", QStringLiteral("CSVに書き出す…"), 2640, 120, 1695, 375);
    Command5 = ui::button(this, "Command5", QStringLiteral("EXIT"), 15825, 120, 615, 375);
    Label1 = ui::label(this, "Label1", {}, 4440, 180, 8400, 255);
    Grid1 = new ui::Grid(17, this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    ui::placeTwips(Grid1, 120, 600, 16320, 5040);
    Grid1->setRightAligned(amountColumns());
    Label2 = ui::label(this, "Label2", QStringLiteral("グラフの行"), 120, 5880, 1200, 255);
    Combo1 = ui::make<QComboBox>(this, "Combo1", 120, 6180, 2520, 375);
    ui::chainTabOrder({Text1, Command1, Command2, Grid1, Combo1, Command3, Command4, Command5});

    // The year is read from table_ at each click, so the step starts from the year on show and not
    // from a number typed but not yet entered.
    connect(Command1, &QPushButton::clicked, this, [this] { showYear(table_.year - 1); });
    connect(Command2, &QPushButton::clicked, this, [this] { showYear(table_.year + 1); });
    connect(Text1, &QLineEdit::returnPressed, this,
            [this] { showYear(text::valueAsInt(Text1->text())); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, &nenkan::drawChart);
    connect(Command3, &QPushButton::clicked, this, &nenkan::printPage);
    connect(Command4, &QPushButton::clicked, this, &nenkan::exportCsv);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    table_.year = year;
}

bool nenkan::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) showYear(table_.year);
    return ui::Canvas::event(event);
}

void nenkan::showYear(int year) {
    // Taken before the list is cleared below, so that the same row position stays chosen from year
    // to year. No choice gives -1, which becomes the first row.
    const int chosenRow = std::max(Combo1->currentIndex(), 0);
    table_ = ledger::yearTable(dir_, year);
    Text1->setText(QString::number(year));
    Label1->setText(table_.failure);
    Grid1->setHeader(ledger::yearTableHeadings());
    Grid1->setBody(ledger::yearTableCells(table_, ledger::NumberStyle::Grouped));
    Grid1->setColumnWidthsTwips(columnWidths());
    Grid1->widenToContents();
    // Clearing and refilling the list changes its current index, and each change would call
    // drawChart with the list half built. The signals stay off to the end of the method, which is
    // why the chart is drawn by an explicit call.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (const ledger::YearRow& row : table_.rows) Combo1->addItem(row.name);
    // A shorter table pulls the choice back to its last row: with row 9 chosen and 6 rows loaded,
    // the index becomes 5.
    if (!table_.rows.empty())
        Combo1->setCurrentIndex(std::min(chosenRow, static_cast<int>(table_.rows.size()) - 1));
    drawChart();
}

void nenkan::drawChart() {
    clear();
    const int row = Combo1->currentIndex();
    // The old bars are already wiped at this point, so a year without rows leaves the chart area
    // empty.
    if (row < 0 || row >= static_cast<int>(table_.rows.size())) return;
    const ledger::YearChart chart = ledger::yearChart(table_.rows[row], kChartArea);
    for (const ledger::GraphBox& bar : chart.bars)
        box(QRect(QPoint(bar.left, bar.top), QPoint(bar.right, bar.bottom)), ui::bgr(bar.color),
            bar.filled);
    for (const ledger::GraphLine& rule : chart.lines) line(rule.from, rule.to, ui::bgr(rule.color));
    for (const ledger::GraphText& label : chart.labels) {
        setTextPosition(label.at);
        print(label.text);
    }
}

// The print shows the table without the note of an earlier print.
void nenkan::printPage() {
    Label1->setText(table_.failure);
    const ui::PrintOutcome outcome =
        ui::printWindow(*this, QStringLiteral("年間集計_%1").arg(table_.year));
    ui::showOutcome(Label1, outcome.message, !outcome.ok);
}

void nenkan::exportCsv() {
    // A table that failed to load is not exported.
    if (!table_.failure.isEmpty()) return;
    const auto path = ui::chooseExportFile(this, *dir_.fs, QStringLiteral("CSVに書き出す"),
                                           QStringLiteral("年間集計%1.csv").arg(table_.year));
    // Without a chosen path nothing is written and the label keeps its text.
    if (!path) return;
    const store::Status written = ledger::writeCsvFile(
        *dir_.fs, *path, ledger::yearTableLines(table_, ledger::TableFormat::Csv),
        ledger::CsvEncoding::Utf8WithBom);
    ui::showOutcome(Label1,
                    written ? QStringLiteral("%1 に書き出しました").arg(*path) : written.message,
                    !written);
}

}  // namespace reports
