/*
 * Turns the bytes of a help file into titled sections. Rich text is read into a QTextDocument and
 * cut at its headings, while plain text goes to the store's own splitter; both fill one HelpFile,
 * whose html flag records which way was taken.
 */
#include "ui/help_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace ui {

namespace {

bool isSectionHeading(const QTextBlock& block) {
    const int level = block.blockFormat().headingLevel();
    return level >= 1 && level <= 3;
}

// The part of the document from one position to another, as HTML and as plain words.
void addPart(store::HelpFile& help, const QString& title, QTextDocument& document, int from,
             int to) {
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    const QTextDocumentFragment part = cursor.selection();
    store::addSection(help, title, part.toHtml(), part.toPlainText().simplified());
}

// Each heading closes the part before it, so text ahead of the first one goes under an empty
// title. With headings at 0 and 40, addPart gets 0 to 0, 0 to 40, then 40 to the end.
void splitHtml(store::HelpFile& help, const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QString title;
    int from = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isSectionHeading(block)) continue;
        addPart(help, title, document, from, block.position());
        title = block.text().simplified();
        from = block.position();
    }
    // characterCount() includes the final paragraph separator, so the last valid cursor position
    // is one less.
    addPart(help, title, document, from, document.characterCount() - 1);
}

}  // namespace

store::HelpFile parseHelp(const QByteArray& bytes) {
    store::HelpFile help;
    help.readable = true;
    const QString text = store::decodeHelp(bytes);
    help.html = Qt::mightBeRichText(text);
    if (help.html) {
        splitHtml(help, text);
    } else {
        store::splitPlainHelp(help, text);
    }
    return help;
}

store::HelpFile readHelp(store::FileSystem& fs, const QString& path) {
    return store::readHelpFile(fs, path, parseHelp);
}

}  // namespace ui
