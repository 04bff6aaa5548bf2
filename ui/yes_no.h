#pragma once

#include <QString>

class QWidget;

namespace ui {

// A modal question with the buttons はい and いいえ; いいえ is the default, so Return keeps
// things as they are. True for はい.
bool askYesNo(QWidget* owner, const QString& title, const QString& question);

}  // namespace ui
