#include "reports/form2.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/event_hook.h"
#include "ui/fonts.h"
#include "ui/print_destination.h"
#include "ui/twips.h"
#include "ui/window_growth.h"
#include "ui/window_print.h"
#include "ui/window_setup.h"

namespace reports {

namespace {

// Each list line as high as a row of bars, so that the bars stand beside their lines.
constexpr int kLineTwips = 272;
const QPoint kNotePosition{3400, 4600};      // below the bars
const QPoint kUncountedPosition{240, 4860};  // below the category list, left of the note
constexpr int kNoteLinesTwips = 480;
constexpr qreal kListPoints = 13.5;
constexpr qreal kSmallestListPoints = 5;
constexpr int kItemMarginPixels = 6;  // between a list line's text and the list's edges

QString pdfStem(const text::MonthKey& month) {
    QString digits = month.key();
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return ui::pdfStem(QStringLiteral("項目別"), {}, digits);
}

}  // namespace

Form2::Form2(const store::DataDir& dir, std::function<QString()> graphScale, QWidget* parent)
    : ui::Canvas(parent), dir_(dir), graphScale_(std::move(graphScale)) {
    ui::setUpWindow(this, "Form2", QStringLiteral("項目別"), 375, 435, 9105, 5355);
    Label1 = ui::label(this, "Label1", QStringLiteral("項目名　　　予算"), 120, 120, 2175, 255);
    Label2 = ui::label(this, "Label2", QStringLiteral("項目名をｸﾘｯｸすると内訳を表示"), 2400, 120,
                       3495, 255);
    ui::setBackground(Label2, ui::bgr(0x00C0C0));
    Text1 = ui::make<QLineEdit>(this, "Text1", 3720, 360, 1335, 405);
    Command1 = ui::button(this, "Command1", QStringLiteral("-"), 3360, 360, 375, 375);
    Command2 = ui::button(this, "Command2", QStringLiteral("+"), 5040, 360, 375, 375);
    Command3 = ui::button(this, "Command3", QStringLiteral("EXIT"), 5520, 360, 615, 375);
    Command4 = ui::button(this, "Command4", QStringLiteral("印刷"), 6720, 0, 615, 375);
    Command5 = ui::button(this, "Command5", QStringLiteral("年間集計…"), 7440, 0, 1335, 375);
    List1 = ui::make<QListWidget>(this, "List1", 240, 480, 3135, 4350);
    List1->setFont(ui::namedFont(QStringLiteral("標準ゴシック"), kListPoints));
    List1->setUniformItemSizes(true);
    List2 = ui::make<QListWidget>(this, "List2", 6000, 360, 2775, 4080);
    List2->hide();
    ui::chainTabOrder({Text1, List1, Command1, Command2, List2, Command3, Command4, Command5});
    // Room for two lines below the category list: the entries in no category.
    ui::growToShow(this, this, ui::twipsToPixels(kNoteLinesTwips, logicalDpiY()));
    // The bars stand right of the category list, so that list grows downwards only.
    ui::growWithWindow(this,
                       {{List1, ui::Follow::BottomEdge}, {List2, ui::Follow::RightAndBottomEdges}});

    connect(Command1, &QPushButton::clicked, this, [this] {
        month_ = text::monthDown(month_);
        showMonth();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        month_ = text::monthUp(month_);
        showMonth();
    });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &Form2::printPage);
    connect(Command5, &QPushButton::clicked, this,
            [this] { emit yearTableAsked(text::calendarYear(month_.year)); });
    ui::EventHook::install(List1, [this](QEvent* event) {
        if (event->type() == QEvent::FocusIn) showBreakdown(selectedRow());
        return false;
    });
    // A line chosen with the keyboard shows its breakdown as a press on it does.
    // Focus alone makes a line current without choosing it: that stays the empty breakdown.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (List1->hasFocus() && selectedRow() >= 0) showBreakdown(selectedRow());
    });
    // The press on a line selects it before the breakdown is made.
    ui::EventHook::install(List1->viewport(), [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const QModelIndex pressed =
            List1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        showBreakdown(pressed.isValid() ? pressed.row() : selectedRow());
        return false;
    });
    ui::EventHook::install(List2->viewport(), [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress) return false;
        List2->hide();
        return true;
    });
}

bool Form2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        month_ = handedMonth_;
        showMonth();
    }
    return ui::Canvas::event(event);
}

void Form2::showMonth() {
    List1->clear();
    // The breakdown belongs to the month shown before.
    List2->clear();
    List2->hide();
    report_ = ledger::categoryReport(dir_, month_, graphScale_ ? graphScale_() : QString());
    redraw();
    if (!report_.failure.isEmpty()) return;
    Text1->setText(ledger::monthCaption(month_));
    fitListFont();
    const int lineHeight = ui::twipsToPixels(kLineTwips, logicalDpiY());
    for (const QString& line : report_.lines) {
        auto* item = new QListWidgetItem(line, List1);
        item->setSizeHint({0, lineHeight});
    }
}

// As large as the window asks for, smaller where a line of wide numbers would not fit the
// list: a digit is never cut off.
void Form2::fitListFont() {
    QFont font = ui::namedFont(QStringLiteral("標準ゴシック"), kListPoints);
    const qreal room = List1->viewport()->width() - 2 * kItemMarginPixels;
    qreal widest = 0;
    const QFontMetricsF metrics(font);
    for (const QString& line : report_.lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > room && room > 0)
        font.setPointSizeF(std::max(kSmallestListPoints, kListPoints * room / widest));
    List1->setFont(font);
}

void Form2::redraw() {
    clear();
    if (!report_.failure.isEmpty()) print(report_.failure);
    for (const ledger::GraphBox& bar : report_.bars)
        box(QRect(QPoint(bar.left, bar.top), QPoint(bar.right, bar.bottom)), ui::bgr(bar.color),
            bar.filled);
    setTextPosition(kUncountedPosition);
    for (const QString& line : report_.uncounted) print(line);
    setTextPosition(kNotePosition);
    for (const QString& line : printNote_) print(line);
}

int Form2::selectedRow() const {
    const QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? List1->row(item) : -1;
}

void Form2::showBreakdown(int row) {
    List2->clear();
    List2->show();
    if (const auto lines = ledger::categoryBreakdown(dir_, month_, row + 1))
        List2->addItems(*lines);
}

// The print shows the window without the note of an earlier print.
void Form2::printPage() {
    printNote_.clear();
    redraw();
    printNote_ = ui::printWindow(*this, pdfStem(month_)).noteLines();
    redraw();
}

}  // namespace reports
