#include "cli/output.h"

#include "cli/command.h"

namespace cli {

QString withYenSigns(QString text) {
    if (!text.contains(u'\\')) return text;
    return text.replace(u'\\', QChar(0x00A5));
}

// In one pass over the text into a buffer of its final size, where replacing in the text and
// then converting it copied it three times: TERMINAL
QByteArray terminalBytes(QStringView text) {
    QByteArray bytes(3 * text.size(), Qt::Uninitialized);  // no character takes more
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto put3 = [&out](char32_t c) {
        *out++ = static_cast<unsigned char>(0xE0 | c >> 12);
        *out++ = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\') {
            *out++ = 0xC2;  // U+00A5 YEN SIGN
            *out++ = 0xA5;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            *out++ = '\n';
            ++i;
        } else if (c < 0x80) {
            *out++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | c >> 6);
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            put3(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[++i].unicode());
            *out++ = static_cast<unsigned char>(0xF0 | u >> 18);
            *out++ = static_cast<unsigned char>(0x80 | (u >> 12 & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (u >> 6 & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else {
            *out++ = '?';  // as QString::toUtf8 writes a surrogate without its pair
        }
    }
    bytes.truncate(reinterpret_cast<char*>(out) - bytes.data());
    return bytes;
}

void printLine(std::ostream& stream, const QString& line) {
    stream << line.toStdString() << '\n';
}

int fail(const Session& session, const QString& message, int status) {
    printLine(session.err, message);
    return status;
}

}  // namespace cli
