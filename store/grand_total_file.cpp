/*
 * Builds the dated lines of the grand total file and reads them back; writing the new bytes is
 * left to the caller.
 */
#include "store/grand_total_file.h"

#include "store/text_file.h"
#include "text/number.h"

namespace store {

QString grandTotalPath(const DataDir& dir) {
    return dir.path(QStringLiteral("全合計.dat"));
}

QString grandTotalLine(const QDate& date, double total) {
    // The year keeps its last two digits, so 2024 is written as 24.
    return text::twoDigit(date.year() % 100) + u'/' + text::twoDigit(date.month()) + u'/' +
           text::twoDigit(date.day()) + QStringLiteral("   \\") + text::numberToText(total) +
           QStringLiteral("\r\n");
}

QByteArray withGrandTotalAdded(const std::optional<QByteArray>& old, const QDate& date,
                               double total) {
    // toLatin1 would lose a character beyond Latin-1, so the line must not hold one.
    return withLineAdded(old.value_or(QByteArray()), grandTotalLine(date, total).toLatin1());
}

std::optional<QStringList> readGrandTotalLines(const DataDir& dir) {
    return readLines(*dir.fs, grandTotalPath(dir));
}

}  // namespace store
