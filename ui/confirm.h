#pragma once

#include <QString>

class QWidget;

namespace ui {

// A modal question with the buttons はい and いいえ (objectName "confirmation"); true for はい;
// いいえ is the default.
bool confirm(QWidget* owner, const QString& question, const QString& title);

}  // namespace ui
