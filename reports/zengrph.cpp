#include "reports/zengrph.h"

#include <QPushButton>

#include "ui/controls.h"
#include "ui/window_setup.h"

namespace reports {

zengrph::zengrph(QWidget* parent) : ui::Canvas(parent) {
    ui::setUpWindow(this, "zengrph", QStringLiteral("全合計の推移"), 795, 735, 7950, 4905);
    Command1 = ui::button(this, "Command1", QStringLiteral("EXIT"), 7080, 120, 615, 375);
    Command2 = ui::button(this, "Command2", QStringLiteral("印刷"), 120, 120, 615, 375);
    ui::chainTabOrder({Command1, Command2});
}

}  // namespace reports
