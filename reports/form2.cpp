#include "reports/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/window_setup.h"

namespace reports {

Form2::Form2(QWidget* parent) : ui::Canvas(parent) {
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
    List1 = ui::make<QListWidget>(this, "List1", 240, 480, 3135, 4350);
    List1->setFont(ui::namedFont(QStringLiteral("標準ゴシック"), 13.5));
    List2 = ui::make<QListWidget>(this, "List2", 6000, 360, 2775, 4080);
    List2->hide();
    ui::chainTabOrder({Text1, List1, Command1, Command2, List2, Command3, Command4});
    ui::growToShow(this, this, 0);
}

}  // namespace reports
