/*
 * Names the PDF file of a print and claims that name on disk. pdfStem joins the parts of the name,
 * documentsFolder picks the folder, and newPdfFile creates the first free numbered file there.
 */
#include "ui/print_destination.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

namespace {

// Enough tries for every print of a long life; past them something else is wrong.
constexpr int kMostNumberedFiles = 10000;

QString safeFileName(QString name) {
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20) c = u'_';
    return name;
}

}  // namespace

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<QString> newPdfFile(const QString& folder, const QString& stem) {
    const QDir dir(folder);
    const QString safe = safeFileName(stem);
    for (int n = 1; n <= kMostNumberedFiles; ++n) {
        const QString name =
            n == 1 ? safe + QStringLiteral(".pdf") : QStringLiteral("%1_%2.pdf").arg(safe).arg(n);
        QFile file(dir.absoluteFilePath(name));
        // NewOnly makes open fail on an existing file, so testing and claiming the name are one
        // step. For the stem "a/b" the tries are a_b.pdf, a_b_2.pdf, a_b_3.pdf; the file closes on
        // return and stays behind empty.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.fileName();
        if (!file.exists()) return std::nullopt;  // the folder refuses new files
    }
    return std::nullopt;
}

QString pdfStem(const QString& window, const QString& account, const QString& month) {
    // A blank account is skipped: "W", " " and "5" give "W_5".
    QString stem = window;
    for (const QString& part : {account.trimmed(), month})
        if (!part.isEmpty()) stem += u'_' + part;
    return stem;
}

}  // namespace ui
