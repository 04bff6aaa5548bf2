#include "ui/app_icon.h"

namespace ui {

QIcon appIcon() {
    return QIcon::fromTheme(QStringLiteral("mozura"), QIcon(QStringLiteral(":/mozura.svg")));
}

}  // namespace ui
