#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace support {

// The text of a PDF as pdftotext reads it, with its `options` (such as "-layout"); empty when
// it cannot be read.
inline QString pdfText(const QString& pdf, QStringList options = {}) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), options << pdf << QStringLiteral("-"));
    return pdftotext.waitForFinished() ? QString::fromUtf8(pdftotext.readAllStandardOutput())
                                       : QString();
}

}  // namespace support
