/*
 * Turns a help file into titled sections and searches them. readHelpFile fetches the bytes and
 * leaves their interpretation to the parser it is given; decodeHelp, splitPlainHelp and addSection
 * are steps such a parser can use. sectionsContaining answers with positions in the sections
 * vector, which hold only while that vector is unchanged.
 */
#include "store/help_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "text/cp932.h"
#include "text/loose_match.h"

namespace store {

namespace {

const QString kPreambleTitle = QStringLiteral("はじめに");

}  // namespace

QString decodeHelp(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error, instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return text::decodeCp932(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

void addSection(HelpFile& help, const QString& title, const QString& body, const QString& words) {
    if (title.isEmpty() && words.trimmed().isEmpty()) return;
    help.sections.push_back({title.isEmpty() ? kPreambleTitle : title, body, words});
}

void splitPlainHelp(HelpFile& help, const QString& text) {
    // CR LF stands first, or it would match as two line ends with an empty line between them.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString title;
    QStringList lines;
    // Files the gathered lines under the title still in force, so it must run before the title
    // changes.
    const auto flush = [&] {
        const QString body = lines.join(u'\n');
        addSection(help, title, body, body);
        lines.clear();
    };
    for (const QString& line : text.split(lineEnd)) {
        if (line.startsWith(u'■') || line.startsWith(u'#')) {
            flush();
            title = line.mid(1).trimmed();
        }
        // A heading also opens its section's body: "#A" gives the title "A" and a body that begins
        // with "#A".
        lines.append(line);
    }
    // No heading follows the last section to flush it.
    flush();
}

HelpFile readHelpFile(FileSystem& fs, const QString& path,
                      const std::function<HelpFile(const QByteArray&)>& parse) {
    // Only a sure absence gets this message; an unknown state goes on to the read.
    if (fs.exists(path) == Existence::absent) {
        HelpFile missing;
        missing.message = QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(path);
        return missing;
    }
    const auto bytes = fs.read(path);
    if (!bytes) {
        HelpFile unreadable;
        unreadable.message = QStringLiteral("ヘルプファイル %1 を読めません。").arg(path);
        return unreadable;
    }
    return parse(*bytes);
}

std::vector<int> sectionsContaining(const HelpFile& help, const QString& word) {
    std::vector<int> found;
    const QString wanted = text::looseForm(word.trimmed());
    // Every string contains the empty one, so a blank word would match each section.
    if (wanted.isEmpty()) return found;
    for (int i = 0; i < static_cast<int>(help.sections.size()); ++i) {
        const HelpSection& section = help.sections[static_cast<std::size_t>(i)];
        if (text::looseForm(section.title).contains(wanted) ||
            text::looseForm(section.words).contains(wanted))
            found.push_back(i);
    }
    return found;
}

}  // namespace store
