#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace ui {

enum class ScrollBars { None, Vertical, Both };

// A multi-line text box; without a horizontal scroll bar its lines wrap at its width.
QPlainTextEdit* multiLineTextBox(QWidget* parent, const char* name, ScrollBars bars, int left,
                                 int top, int width, int height);

// The box's text with CR LF line breaks, as the data files and the editors count them.
QString crLfText(const QPlainTextEdit* box);
void setCrLfText(QPlainTextEdit* box, const QString& text);

}  // namespace ui
