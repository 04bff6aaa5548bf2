#include "cli/output.h"

#include "cli/command.h"

namespace cli {

QString withYenSigns(QString text) {
    if (!text.contains(u'\\')) return text;
    return text.replace(u'\\', QChar(0x00A5));
}

void printLine(std::ostream& stream, const QString& line) {
    stream << line.toStdString() << '\n';
}

int fail(const Session& session, const QString& message, int status) {
    printLine(session.err, message);
    return status;
}

}  // namespace cli
