#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <ostream>

namespace cli {

struct Session;

// The book's text for UTF-8 output: the byte 0x5C of code page 932, read as a backslash, is
// the yen sign its users typed and see.
QString withYenSigns(QString text);

// The text of an export file as a terminal or a pipe takes it: UTF-8 with yen signs, and LF
// for every CR LF.
QByteArray terminalBytes(QStringView text);

// One line of UTF-8 text.
void printLine(std::ostream& stream, const QString& line);

// The message on the error stream; returns the exit status.
int fail(const Session& session, const QString& message, int status);

}  // namespace cli
