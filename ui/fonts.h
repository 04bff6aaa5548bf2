#pragma once

#include <QFont>

namespace ui {

// A font by the name the layout gives; a name this machine lacks falls back to a
// fixed-pitch Japanese font of the same size.
QFont namedFont(const QString& family, qreal pointSize);

// The fixed-pitch Japanese font used wherever columns must line up.
QString fixedJapaneseFamily();

}  // namespace ui
