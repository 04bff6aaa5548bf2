#include "reports/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/event_hook.h"
#include "ui/fonts.h"
#include "ui/window_growth.h"
#include "ui/window_print.h"
#include "ui/window_setup.h"

namespace reports {

namespace {

// Each list line as high as a row of bars, so that the bars stand beside their lines.
constexpr int kLineTwips = 272;
const QPoint kNotePosition{3400, 4600};  // below the bars

QString pdfName(const text::MonthKey& month) {
    QString digits = month.key();
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return QStringLiteral("項目別%1.pdf").arg(digits);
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
    List1->setFont(ui::namedFont(QStringLiteral("標準ゴシック"), 13.5));
    List1->setUniformItemSizes(true);
    List2 = ui::make<QListWidget>(this, "List2", 6000, 360, 2775, 4080);
    List2->hide();
    ui::chainTabOrder({Text1, List1, Command1, Command2, List2, Command3, Command4, Command5});
    ui::growToShow(this, this, 0);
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
    report_ = ledger::categoryReport(dir_, month_, graphScale_ ? graphScale_() : QString());
    redraw();
    if (!report_.failure.isEmpty()) return;
    Text1->setText(ledger::monthCaption(month_));
    const int lineHeight = ui::twipsToPixels(kLineTwips, logicalDpiY());
    for (const QString& line : report_.lines) {
        auto* item = new QListWidgetItem(line, List1);
        item->setSizeHint({0, lineHeight});
    }
}

void Form2::redraw() {
    clear();
    if (!report_.failure.isEmpty()) print(report_.failure);
    for (const ledger::GraphBox& bar : report_.bars)
        box(QRect(QPoint(bar.left, bar.top), QPoint(bar.right, bar.bottom)), ui::bgr(bar.color),
            bar.filled);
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

void Form2::printPage() {
    const ui::PrintOutcome outcome = ui::printWindow(*this, pdfName(month_));
    redraw();
    setTextPosition(kNotePosition);
    print(ui::shortPrintNote(outcome));
}

}  // namespace reports
