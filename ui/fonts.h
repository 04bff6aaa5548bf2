#pragma once

#include <QFont>

namespace ui {

// A font by the name the layout gives, followed by the fixed-pitch Japanese fonts (whose
// half-width characters are half as wide as full-width ones, so that columns counted in
// CP932 bytes line up) for a machine that lacks it or a character it lacks.
QFont namedFont(const QString& family, qreal pointSize);

}  // namespace ui
