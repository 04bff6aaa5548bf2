#include "cli/output.h"

#include "cli/command.h"

namespace cli {

QString withYenSigns(QString text) {
    if (!text.contains(u'\\')) return text;
    return text.replace(u'\\', QChar(0x00A5));
}

// In one pass over the text into a buffer of its final size, where replacing in the text and
// then converting it copied it three times (callgrind, BM_CliReportTenYears: 161 M → 131 M
// instructions from the report's text to its bytes).
QByteArray terminalBytes(QStringView text) {
    QByteArray bytes(3 * text.size(), Qt::Uninitialized);  // no character takes more
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p != end) {
        const char16_t c = *p++;
        if (c >= 0x800 && !QChar::isSurrogate(c)) {  // most of the book's text
            *out++ = static_cast<unsigned char>(0xE0 | c >> 12);
            *out++ = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (c == u'\\') {
            *out++ = 0xC2;  // U+00A5 YEN SIGN
            *out++ = 0xA5;
        } else if (c == u'\r' && p != end && *p == u'\n') {
            *out++ = '\n';
            ++p;
        } else if (c < 0x80) {
            *out++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | c >> 6);
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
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
