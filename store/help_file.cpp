#include "store/help_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "text/cp932.h"
#include "text/loose_match.h"

namespace store {

namespace {

const QString kPreambleTitle = QStringLiteral("はじめに");

// Valid UTF-8 is taken as such; anything else is CP932, as the data files are.
QString decodeHelp(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return text::decodeCp932(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

bool looksLikeHtml(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<\\s*(html|body|h[1-6]|p|br)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return tag.match(text).hasMatch();
}

QString htmlToWords(QString html) {
    static const QRegularExpression skipped(
        QStringLiteral("<(head|script|style)\\b.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(skipped).replace(tag, QStringLiteral(" "));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

void addSection(HelpFile& help, const QString& title, const QString& body, const QString& words) {
    if (title.isEmpty() && words.trimmed().isEmpty()) return;
    help.sections.push_back({title.isEmpty() ? kPreambleTitle : title, body, words});
}

void splitHtml(HelpFile& help, const QString& text) {
    static const QRegularExpression heading(
        QStringLiteral("<h([1-3])\\b[^>]*>(.*?)</h\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bodyStart(QStringLiteral("<body\\b[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch body = bodyStart.match(text);
    qsizetype from = body.hasMatch() ? body.capturedEnd() : 0;
    QString title;
    auto matches = heading.globalMatch(text, from);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString part = text.mid(from, match.capturedStart() - from);
        addSection(help, title, part, htmlToWords(part));
        title = htmlToWords(match.captured(2));
        from = match.capturedStart();
    }
    const QString rest = text.mid(from);
    addSection(help, title, rest, htmlToWords(rest));
}

void splitPlain(HelpFile& help, const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString title;
    QStringList lines;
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
        lines.append(line);
    }
    flush();
}

}  // namespace

HelpFile parseHelp(const QByteArray& bytes) {
    HelpFile help;
    help.readable = true;
    const QString text = decodeHelp(bytes);
    help.html = looksLikeHtml(text);
    if (help.html) {
        splitHtml(help, text);
    } else {
        splitPlain(help, text);
    }
    return help;
}

HelpFile readHelpFile(FileSystem& fs, const QString& path) {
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
    return parseHelp(*bytes);
}

std::vector<int> sectionsContaining(const HelpFile& help, const QString& word) {
    std::vector<int> found;
    const QString wanted = text::looseForm(word.trimmed());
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
