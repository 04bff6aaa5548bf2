#include "reports/form7.h"

#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window_setup.h"

namespace reports {

Form7::Form7(QWidget* parent) : ui::Canvas(parent) {
    ui::setUpWindow(this, "Form7", QStringLiteral("各口座の残高"), 3495, 960, 5010, 4725);
    Grid1 = new ui::Grid(2, this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    ui::placeTwips(Grid1, 240, 240, 3015, 4095);
    Command1 = ui::button(this, "Command1", QStringLiteral("合計登録"), 3600, 360, 1215, 615);
    Command2 = ui::button(this, "Command2", QStringLiteral("登録しない"), 3600, 1320, 1215, 615);
    Label1 =
        ui::label(this, "Label1", QStringLiteral("登録された合計は、推移のグラフで表示されます。"),
                  3480, 2280, 1215, 1575);
    ui::chainTabOrder({Grid1, Command1, Command2});
    ui::growToShow(this, this, 0);
}

}  // namespace reports
