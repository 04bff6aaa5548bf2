#include "app/window_commands.h"

#include <QAction>
#include <QLineEdit>

#include "app/form1.h"
#include "reports/form2.h"
#include "reports/form6.h"
#include "reports/form7.h"
#include "reports/zengrph.h"
#include "settings/form3.h"
#include "settings/form4.h"
#include "settings/form5.h"
#include "settings/form8.h"

namespace app {

WindowCommands::WindowCommands(Form1* main) : QObject(main), main_(main) {
    connect(main->komenu, &QAction::triggered, this, &WindowCommands::openForm2);
    connect(main->zanmenu, &QAction::triggered, this, [this] {
        open(form7_, [this] { return new reports::Form7(main_->session(), main_); });
    });
    connect(main->suimenu, &QAction::triggered, this, [this] {
        open(zengrph_, [this] { return new reports::zengrph(main_->session().dir, main_); });
    });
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
    form2->handOver({.year = main_->nen->text(), .month = main_->gatu->text()});
    present(form2);
}

// Modal: while the book's files are being put back, no other window writes them.
void WindowCommands::openForm8() {
    settings::Form8 form8(
        main_->session().book(),
        [this](const QString& question) {
            return settings::confirmWithMessageBox(main_, question);
        },
        main_);
    connect(&form8, &settings::Form8::restored, main_, &Form1::ledgerReload);
    form8.exec();
}

}  // namespace app
