#pragma once

#include <QString>

class QWidget;

namespace ui {

// A modal input dialog: the typed text, or an empty text when cancelled.
QString askText(QWidget* owner, const QString& prompt, const QString& title,
                const QString& proposed);

}  // namespace ui
