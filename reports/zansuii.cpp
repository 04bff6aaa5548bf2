/*
 * Draws the balances over a range of months as lines in a frame, beside a list where accounts can
 * be ticked. The two range boxes and the set chosen_ are the whole input: drawHistory hands them
 * to ledger::historyView and rebuilds list and drawing from the answer. Activation, the show
 * button, Enter in a range box, a tick and printing all go through drawHistory, so there is no
 * separate partial update to keep in step.
 */
#include "reports/zansuii.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ledger/reports/history_view.h"
#include "ui/book_command.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/window_print.h"
#include "ui/window_setup.h"

namespace reports {

namespace {

// Ends at 7740, left of the account list that starts at 8100, and shares its top edge at 1020.
const QRect kFrame{QPoint(1140, 1020), QPoint(7740, 5580)};
constexpr int kCircleRadius = 45;

}  // namespace

zansuii::zansuii(const store::DataDir& dir, const text::MonthKey& current, QWidget* parent)
    : ui::Canvas(parent), dir_(dir) {
    ui::setUpWindow(this, "zansuii", QStringLiteral("残高の推移（記入から）"), 600, 600, 10200,
                    6600);
    Label2 = ui::label(this, "Label2", QStringLiteral("期間"), 120, 180, 480, 255);
    Text1 = ui::make<QLineEdit>(this, "Text1", 600, 120, 735, 375);
    Label3 = ui::label(this, "Label3", QStringLiteral("～"), 1380, 180, 240, 255);
    Text2 = ui::make<QLineEdit>(this, "Text2", 1620, 120, 735, 375);
    Command3 = ui::button(this, "Command3", QStringLiteral("表示"), 2460, 120, 735, 375);
    Command2 = ui::button(this, "Command2", QStringLiteral("印刷"), 3300, 120, 615, 375);
    Command1 = ui::button(this, "Command1", QStringLiteral("EXIT"), 9360, 120, 615, 375);
    Label1 = ui::label(this, "Label1", {}, 4080, 180, 5160, 255);
    List1 = ui::make<QListWidget>(this, "List1", 8100, 1020, 1875, 3360);
    ui::label(this, "Label4",
              QStringLiteral("黒の線が合計、丸は「合計登録」された全合計です。口座に印を付けると"
                             "その口座の線も描きます。"),
              8100, 4500, 1875, 1560);
    ui::chainTabOrder({Text1, Text2, Command3, Command2, List1, Command1});

    // Only the starting range comes from the given month; from here on the text boxes hold the
    // range, and each drawing reads them again.
    const ledger::HistoryRange range = ledger::defaultHistoryRange(current);
    Text1->setText(range.first.key());
    Text2->setText(range.last.key());
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &zansuii::printPage);
    connect(Command3, &QPushButton::clicked, this, &zansuii::drawHistory);
    connect(Text1, &QLineEdit::returnPressed, this, &zansuii::drawHistory);
    connect(Text2, &QLineEdit::returnPressed, this, &zansuii::drawHistory);
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // The number is read before drawHistory runs, because that call clears the list and
        // deletes this item with it. Nothing may use the item afterwards.
        const int account = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked)
            chosen_.insert(account);
        else
            chosen_.erase(account);
        drawHistory();
    });
}

bool zansuii::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) drawHistory();
    return ui::Canvas::event(event);
}

void zansuii::fillAccounts(const std::vector<ledger::HistoryAccount>& accounts) {
    // Adding items and setting their check states would emit itemChanged, whose handler calls
    // drawHistory and so comes back here without end.
    const QSignalBlocker quiet(List1);
    List1->clear();
    for (size_t i = 0; i < accounts.size(); ++i) {
        auto* item = new QListWidgetItem(accounts[i].name, List1);
        // The account number travels with the item, since the tick handler needs the number and
        // not the row.
        item->setData(Qt::UserRole, accounts[i].number);
        // Enabled and checkable but not selectable, so a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Ticks are restored from chosen_, which outlives the items. A number whose account is not
        // listed now stays in the set and is ticked again when the account returns.
        item->setCheckState(chosen_.contains(accounts[i].number) ? Qt::Checked : Qt::Unchecked);
        // The colour goes by position in the list, not by account number.
        item->setForeground(ui::bgr(ledger::seriesColor(int(i))));
    }
}

void zansuii::drawHistory() {
    clear();
    Label1->clear();
    const ledger::HistoryView view =
        ledger::historyView(dir_, Text1->text(), Text2->text(), chosen_, kFrame);
    // Filled before the graph is checked, so the accounts can still be ticked when the range gives
    // only a message.
    fillAccounts(view.accounts);
    if (!view.graph) {
        Label1->setText(view.message);
        return;
    }
    const ledger::HistoryGraph& graph = *view.graph;
    for (const ledger::GraphLine& grid : graph.grid) line(grid.from, grid.to, ui::bgr(grid.color));
    for (const auto* labels : {&graph.valueLabels, &graph.yearLabels})
        for (const ledger::GraphText& label : *labels) {
            setTextPosition(label.at);
            print(label.text);
        }
    setTextPosition(graph.unit.at);
    print(graph.unit.text);
    // The total last, over the accounts' lines.
    for (auto series = graph.series.rbegin(); series != graph.series.rend(); ++series) {
        const QColor color = ui::bgr(series->color);
        // The dot makes a series of a single month visible, as the loop below then draws no line.
        // Each series must hold at least one point.
        dot(series->points.front(), color);
        for (size_t i = 1; i < series->points.size(); ++i)
            line(series->points[i - 1], series->points[i], color);
    }
    // Drawn after the lines, so that the circles lie on top of them.
    for (const QPoint& point : graph.registered)
        circle(point, kCircleRadius, ui::bgr(ledger::kRegisteredColor));
}

// The print shows the graph without the note of an earlier print.
void zansuii::printPage() {
    // Clears the label and reads the data again, so the page follows the range boxes even if they
    // were edited without pressing the show button.
    drawHistory();
    const ui::PrintOutcome outcome = ui::printWindow(*this, QStringLiteral("残高の推移"));
    ui::showOutcome(Label1, outcome.message, !outcome.ok);
}

}  // namespace reports
