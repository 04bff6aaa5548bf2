/*
 * Builds plain text edits whose wrapping and scroll bars are fixed at creation, and converts their
 * text between the LF that Qt uses and CR LF.
 */
#include "ui/text_box.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include "ui/controls.h"

namespace ui {

QPlainTextEdit* multiLineTextBox(QWidget* parent, const char* name, ScrollBars bars, int left,
                                 int top, int width, int height) {
    auto* box = make<QPlainTextEdit>(parent, name, left, top, width, height);
    box->setTabChangesFocus(true);  // Tab goes to the next control, never into the text
    box->setVerticalScrollBarPolicy(bars == ScrollBars::None ? Qt::ScrollBarAlwaysOff
                                                             : Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(bars == ScrollBars::Both ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    // Wrapping goes with the bars: without a horizontal bar a long line could not be scrolled to,
    // so None and Vertical wrap.
    box->setLineWrapMode(bars == ScrollBars::Both ? QPlainTextEdit::NoWrap
                                                  : QPlainTextEdit::WidgetWidth);
    return box;
}

QString crLfText(const QPlainTextEdit* box) {
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void setCrLfText(QPlainTextEdit* box, const QString& text) {
    // CR LF stands first in the pattern, so that the pair gives one LF; with a lone CR tried
    // first, "a\r\nb" would get an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    box->setPlainText(QString(text).replace(lineBreak, QStringLiteral("\n")));
}

}  // namespace ui
