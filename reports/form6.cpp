/*
 * A window that builds a report over a range of months and then prints or exports it. The four
 * boxes give the range; the aggregate button turns them into a report and puts its text in Text1.
 * Printing and exporting take their text from that box, not from a new calculation, so the report
 * has to be made first. Label5 is the shared message line for range errors, progress, the report's
 * result, print results and failed exports.
 */
#include "reports/form6.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ledger/reports/range_report.h"
#include "text/clock.h"
#include "text/number.h"
#include "ui/beep.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/drop_down_combo.h"
#include "ui/export_file_choice.h"
#include "ui/fonts.h"
#include "ui/print_destination.h"
#include "ui/print_text.h"
#include "ui/text_box.h"
#include "ui/window_growth.h"
#include "ui/window_setup.h"

namespace reports {

namespace {

// "9511-9602": the months of a range, for the name of its print.
QString monthsOf(const ledger::ReportRange& range) {
    // November 1995 gives "95" and "11"; the century is dropped.
    const auto key = [](int year, int month) {
        return text::twoDigit(year % 100) + text::twoDigit(month);
    };
    return key(range.firstYear, range.firstMonth) + u'-' + key(range.lastYear, range.lastMonth);
}

}  // namespace

Form6::Form6(const store::DataDir& dir, QWidget* parent) : ui::Canvas(parent), dir_(dir) {
    ui::setUpWindow(this, "Form6", QStringLiteral("印刷したい月指定"), 510, 555, 8715, 5325);
    Combo1 = ui::make<ui::DropDownCombo>(this, "Combo1", 120, 360, 1095, 390);
    Label1 = ui::label(this, "Label1", QStringLiteral("年"), 1320, 360, 495, 375);
    Combo2 = ui::make<ui::DropDownCombo>(this, "Combo2", 1800, 360, 855, 390);
    Label3 = ui::label(this, "Label3", QStringLiteral("月から"), 2760, 360, 855, 375);
    Combo3 = ui::make<ui::DropDownCombo>(this, "Combo3", 4200, 360, 1095, 390);
    Label2 = ui::label(this, "Label2", QStringLiteral("年"), 5520, 360, 495, 375);
    Combo4 = ui::make<ui::DropDownCombo>(this, "Combo4", 6000, 360, 855, 390);
    Label4 = ui::label(this, "Label4", QStringLiteral("月まで"), 7200, 360, 855, 375);
    Label5 = ui::label(this, "Label5", {}, 240, 840, 2175, 615);
    ui::setForeground(Label5, ui::bgr(0x0000FF));
    Option1 = ui::make<QRadioButton>(this, "Option1", 2640, 960, 975, 270);
    Option1->setText(QStringLiteral("全部"));
    Option1->setChecked(true);
    Option2 = ui::make<QRadioButton>(this, "Option2", 2640, 1320, 975, 270);
    Option2->setText(QStringLiteral("小計"));
    Command4 = ui::button(this, "Command4", QStringLiteral("集計処理"), 3840, 960, 1095, 615);
    Command1 = ui::button(this, "Command1", QStringLiteral("印刷"), 5040, 960, 855, 615);
    Command3 = ui::button(this, "Command3", QStringLiteral("ﾌｧｲﾙ出力"), 6120, 960, 1335, 270);
    Text2 = ui::make<QLineEdit>(this, "Text2", 6120, 1200, 1335, 405);
    Text2->setText(QStringLiteral("MOZURA.TXT"));
    Command2 = ui::button(this, "Command2", QStringLiteral("ｷｬﾝｾﾙ"), 7560, 960, 855, 615);
    Text1 = ui::multiLineTextBox(this, "Text1", ui::ScrollBars::Vertical, 120, 1680, 8295, 3495);
    // The report's columns count CP932 bytes, so its font must be fixed-pitch.
    Text1->setFont(ui::namedFont(QStringLiteral("標準ゴシック"), 9.75));
    ui::chainTabOrder({Combo1, Combo2, Combo3, Combo4, Command1, Command2, Command3, Command4,
                       Text1, Text2, Option1, Option2});
    ui::growToShow(this, this, 0);
    ui::growWithWindow(this, {{Text1, ui::Follow::RightAndBottomEdges}});
    fillMonthBoxes();
    connect(Command4, &QPushButton::clicked, this, &Form6::aggregate);
    connect(Command1, &QPushButton::clicked, this, &Form6::printReport);
    connect(Command3, &QPushButton::clicked, this, &Form6::exportReport);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Form6::fillMonthBoxes() {
    const QDate today = text::clock().today();
    QStringList months;
    for (int m = 1; m <= 12; ++m) months.append(text::numberToText(m));
    QStringList years;
    // Eleven years, newest first: in 2020 the list runs from 2020 down to 2010.
    for (int y = today.year(); y >= today.year() - 10; --y) years.append(text::numberToText(y));
    for (ui::DropDownCombo* box : {Combo2, Combo4}) {
        box->addItems(months);
        // Adding items to an empty combo box selects the first one; clearing that keeps the text
        // set next from being tied to a list entry.
        box->setCurrentIndex(-1);
        box->setEditText(text::twoDigit(today.month()));
    }
    for (ui::DropDownCombo* box : {Combo1, Combo3}) {
        box->addItems(years);
        box->setCurrentIndex(-1);
        box->setEditText(QString::number(today.year()));
    }
}

void Form6::aggregate() {
    const ledger::RangeChoice choice = ledger::rangeOfTexts(
        Combo1->currentText(), Combo2->currentText(), Combo3->currentText(), Combo4->currentText());
    // Cleared before the range is checked, so a choice that is turned down leaves no earlier
    // report behind to be printed or exported.
    Text1->clear();
    if (!choice.range) {
        Label5->setText(choice.message);
        return;
    }
    // The two radio buttons share a parent and so exclude each other; asking one of them is
    // enough.
    const auto layout =
        Option2->isChecked() ? ledger::ReportLayout::Summary : ledger::ReportLayout::Detail;
    const ledger::RangeReport report = ledger::rangeReport(
        dir_, *choice.range, layout, text::clock().today(), [this](const QString& status) {
            // The click handler is still running while the report is built, so the new text alone
            // would wait for the event loop; repaint draws the status at once.
            Label5->setText(status);
            Label5->repaint();
        });
    // A refused report leaves the text box empty and the remembered months as they were.
    if (!report.refused) {
        ui::beep();
        ui::setCrLfText(Text1, report.text);
        // Kept because the boxes may be changed before printing: the print is named after the
        // months of the report shown, not after what the boxes say by then.
        reportedMonths_ = monthsOf(*choice.range);
    }
    // Replaces the last progress status, for a refused report too.
    Label5->setText(report.message);
}

void Form6::printReport() {
    // The box's own font goes along with its text, since the columns line up only in a fixed-pitch
    // font.
    const ui::PrintOutcome printed =
        ui::printText(windowTitle(), ui::pdfStem(QStringLiteral("月指定"), {}, reportedMonths_),
                      ui::crLfText(Text1), Text1->font());
    Label5->setText(printed.message);
}

// Success keeps what Label5 shows, such as a warning of the report.
void Form6::exportReport() {
    const auto path = ui::confirmedExportPath(this, *dir_.fs, windowTitle(), Text2->text());
    // Without a confirmed path nothing is written and the label keeps its message.
    if (!path) return;
    const store::Status written = ledger::exportReport(*dir_.fs, *path, ui::crLfText(Text1));
    if (written) return;
    Label5->setText(written.message);
    ui::beep();
}

}  // namespace reports
