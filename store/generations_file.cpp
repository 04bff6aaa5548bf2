/*
 * Reads and formats the count of kept snapshots, holding both directions to the range from 1 to
 * kMostGenerations.
 */
#include "store/generations_file.h"

#include "store/fields.h"
#include "store/text_file.h"

namespace store {

QString generationsPath(const DataDir& dir) {
    return dir.path(QStringLiteral("backup/世代数.dat"));
}

int readGenerations(const DataDir& dir) {
    const auto content = readText(*dir.fs, generationsPath(dir));
    bool ok = false;
    const int count = content ? firstField(*content).trimmed().toInt(&ok) : 0;
    // Missing content leaves ok false, as does text that is no number; 0 and 1000 fail the range,
    // so each gives 30.
    return ok && count >= 1 && count <= kMostGenerations ? count : kDefaultGenerations;
}

GenerationsText generationsText(int count) {
    if (count < 1 || count > kMostGenerations)
        return {{},
                Status::failure(QStringLiteral("世代数は1から%1までです").arg(kMostGenerations))};
    return {QString::number(count) + QStringLiteral("\r\n"), Status::success()};
}

}  // namespace store
