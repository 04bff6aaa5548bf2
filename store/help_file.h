#pragma once

#include <QByteArray>
#include <QString>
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

HelpFile parseHelp(const QByteArray& bytes);
HelpFile readHelpFile(FileSystem& fs, const QString& path);

// Positions of the sections whose heading or text holds `word`, ignoring case, width and
// hiragana/katakana.
std::vector<int> sectionsContaining(const HelpFile& help, const QString& word);

}  // namespace store
