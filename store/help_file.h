#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "store/file_system.h"

namespace store {

// One section of the help file: its heading and what follows up to the next heading.
struct HelpSection {
    QString title;
    QString body;   // HTML when the file is HTML, plain text otherwise
    QString words;  // the body as plain text, for the keyword search
};

// The help file: HTML whose h1 to h3 headings begin the sections, or plain text in which a
// line starting with "■" or "#" does. UTF-8 or CP932.
struct HelpFile {
    bool readable = false;
    QString message;  // why nothing can be shown
    bool html = false;
    std::vector<HelpSection> sections;
};

// The text of the file: valid UTF-8 as such, anything else as CP932.
QString decodeHelp(const QByteArray& bytes);
// A section with its heading ("はじめに" for what comes before the first); one with neither
// heading nor words is left out.
void addSection(HelpFile& help, const QString& title, const QString& body, const QString& words);
// The sections of a plain-text help file.
void splitPlainHelp(HelpFile& help, const QString& text);
// The file's sections as `parse` reads its bytes, or why it cannot be shown.
HelpFile readHelpFile(FileSystem& fs, const QString& path,
                      const std::function<HelpFile(const QByteArray&)>& parse);

// Positions of the sections whose heading or text holds `word`, ignoring case, width and
// hiragana/katakana.
std::vector<int> sectionsContaining(const HelpFile& help, const QString& word);

}  // namespace store
