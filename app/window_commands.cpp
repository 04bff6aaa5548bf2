#include "app/window_commands.h"

#include <QAction>
#include <QLineEdit>

#include "app/form1.h"
#include "reports/form2.h"
#include "reports/form7.h"
#include "reports/zengrph.h"
#include "settings/form3.h"
#include "settings/form4.h"
#include "settings/form5.h"
#include "settings/form6.h"

namespace app {

WindowCommands::WindowCommands(Form1* main) : QObject(main), main_(main) {
    connect(main->komenu, &QAction::triggered, this, &WindowCommands::openForm2);
    connect(main->zanmenu, &QAction::triggered, this,
            [this] { open(form7_, [this] { return new reports::Form7(main_); }); });
    connect(main->suimenu, &QAction::triggered, this,
            [this] { open(zengrph_, [this] { return new reports::zengrph(main_); }); });
    connect(main->kozahen, &QAction::triggered, this, [this] {
        open(form3_, [this] {
            return new settings::Form3(main_->session().dir, main_->session().history, main_);
        });
    });
    connect(main->komohen, &QAction::triggered, this, [this] {
        open(form4_, [this] {
            return new settings::Form4(main_->session().dir, main_->session().history, main_);
        });
    });
    connect(main->yosans, &QAction::triggered, this, [this] {
        open(form5_, [this] {
            return new settings::Form5(main_->session().dir, main_->session().history, main_);
        });
    });
    connect(main->mnutukigoto, &QAction::triggered, this,
            [this] { open(form6_, [this] { return new settings::Form6(main_); }); });
}

template <typename Window, typename Make>
void WindowCommands::open(QPointer<Window>& window, Make make) {
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Receiver `this` dies before the windows when the main window goes, so this never
        // reaches a main window being destroyed.
        connect(window, &QObject::destroyed, this, [this] { main_->activateWindow(); });
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowCommands::openForm2() {
    main_->session().handedYear = main_->nen->text();
    main_->session().handedMonth = main_->gatu->text();
    open(form2_, [this] { return new reports::Form2(main_); });
}

}  // namespace app
