#include "app/window_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include "app/form1.h"
#include "ledger/reports/entry_export.h"
#include "reports/form2.h"
#include "reports/form6.h"
#include "reports/form7.h"
#include "reports/nenkan.h"
#include "reports/zansuii.h"
#include "reports/zengrph.h"
#include "settings/form3.h"
#include "settings/form4.h"
#include "settings/form5.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "settings/teiki.h"
#include "settings/zanchosei.h"
#include "text/month.h"
#include "ui/book_command.h"
#include "ui/drop_down_combo.h"
#include "ui/export_file_choice.h"

namespace app {

WindowCommands::WindowCommands(Form1* main) : QObject(main), main_(main) {
    connect(main->komenu, &QAction::triggered, this, &WindowCommands::openForm2);
    connect(main->zanmenu, &QAction::triggered, this, [this] {
        open(form7_, [this] { return new reports::Form7(main_->session(), main_); });
    });
    connect(main->suimenu, &QAction::triggered, this, [this] {
        open(zengrph_, [this] { return new reports::zengrph(main_->session().dir, main_); });
    });
    connect(main->mnuzansuii, &QAction::triggered, this, [this] {
        open(zansuii_, [this] {
            return new reports::zansuii(main_->session().dir, main_->session().startMonth, main_);
        });
    });
    connect(main->mnunenkan, &QAction::triggered, this,
            [this] { openYearTable(text::calendarYear(main_->nen->text())); });
    connect(main->mnucsv, &QAction::triggered, this, &WindowCommands::exportEntries);
    connect(main->kozahen, &QAction::triggered, this, [this] {
        open(form3_, [this] { return new settings::Form3(main_->session(), main_); });
    });
    connect(main->komohen, &QAction::triggered, this, [this] {
        open(form4_, [this] { return new settings::Form4(main_->session(), main_); });
    });
    connect(main->yosans, &QAction::triggered, this, [this] {
        open(form5_, [this] { return new settings::Form5(main_->session(), main_); });
    });
    connect(main->mnubackup, &QAction::triggered, this, &WindowCommands::openForm8);
    connect(main->mnutorikomi, &QAction::triggered, this, &WindowCommands::openForm9);
    connect(main->mnuchosei, &QAction::triggered, this, &WindowCommands::openZanchosei);
    connect(main->mnuteiki, &QAction::triggered, this, &WindowCommands::openTeiki);
    connect(main->mnutukigoto, &QAction::triggered, this, [this] {
        open(form6_, [this] { return new reports::Form6(main_->session().dir, main_); });
    });
}

template <typename Window, typename Make>
Window* WindowCommands::create(QPointer<Window>& window, Make make) {
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Receiver `this` dies before the windows when the main window goes, so this never
        // reaches a main window being destroyed.
        connect(window, &QObject::destroyed, this, [this] { main_->activateWindow(); });
    }
    return window;
}

template <typename Window, typename Make>
void WindowCommands::open(QPointer<Window>& window, Make make) {
    present(create(window, make));
}

// The editors hold what they read of the book before; a save would write it back over the
// restored one, so they close.
void WindowCommands::bookReplaced() {
    for (QWidget* editor : std::initializer_list<QWidget*>{form3_, form4_, form5_})
        if (editor) editor->close();
    main_->bookReplaced();
}

void WindowCommands::present(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The month shown is handed to the window before it becomes active and starts from it.
void WindowCommands::openForm2() {
    reports::Form2* form2 = create(form2_, [this] {
        return new reports::Form2(
            main_->session().dir, [this] { return main_->session().graphScale; }, main_);
    });
    connect(form2, &reports::Form2::yearTableAsked, this, &WindowCommands::openYearTable,
            Qt::UniqueConnection);
    form2->handOver({.year = main_->nen->text(), .month = main_->gatu->text()});
    present(form2);
}

// An open table moves to the year asked for.
void WindowCommands::openYearTable(int year) {
    reports::nenkan* window = create(
        nenkan_, [this, year] { return new reports::nenkan(main_->session().dir, year, main_); });
    window->showYear(year);
    present(window);
}

// Every entry of the book, into the file the user names.
void WindowCommands::exportEntries() {
    const auto path =
        ui::chooseExportFile(main_, *main_->session().dir.fs, QStringLiteral("CSVに書き出す"),
                             QStringLiteral("MOZURA.csv"));
    if (!path) return;
    const ledger::EntryExport exported = ledger::exportEntryCsv(
        main_->session().dir, std::nullopt, *path, ledger::CsvEncoding::Utf8WithBom);
    ui::showOutcome(
        main_->Label12,
        exported.status
            ? QStringLiteral("%1 件の明細を %2 に書き出しました").arg(exported.entries).arg(*path)
            : exported.status.message,
        !exported.status);
}

// Modal: while the book's files are being put back, no other window writes them.
void WindowCommands::openForm8() {
    settings::Form8 form8(
        main_->session().book(),
        [this](const QString& question) {
            return settings::confirmWithMessageBox(main_, question);
        },
        main_);
    connect(&form8, &settings::Form8::restored, this, &WindowCommands::bookReplaced);
    form8.exec();
}

// Modal, as the restore: while the import books, no other window writes the book.
void WindowCommands::openForm9() {
    settings::Form9 form9(
        main_->session().book(), main_->session().history, main_->Combo2->currentIndex(),
        [this] {
            return QFileDialog::getOpenFileName(
                main_, QStringLiteral("明細ファイル"), QString(),
                QStringLiteral("CSV (*.csv *.CSV *.txt);;すべて (*)"));
        },
        main_);
    connect(&form9, &settings::Form9::imported, main_, &Form1::ledgerReload);
    form9.exec();
}

// Modal, as the day's recurring entries may be booked when the main window is active again:
// the table saved after that would forget what was booked.
void WindowCommands::openTeiki() {
    settings::Teiki teiki(main_->session(), main_);
    teiki.exec();
}

void WindowCommands::openZanchosei() {
    settings::Zanchosei zanchosei(main_->session(), main_);
    connect(&zanchosei, &settings::Zanchosei::adjusted, main_, &Form1::ledgerReload);
    zanchosei.exec();
}

}  // namespace app
