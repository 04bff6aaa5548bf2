/*
 * Cuts category lines into a name and items by plain comma splitting, so quotes have no meaning
 * here. Callers read the lines once and pass them to the other functions.
 */
#include "store/category_file.h"

#include "store/text_file.h"

namespace store {

QString categoryFilePath(const DataDir& dir) {
    return dir.path(QStringLiteral("menuna.dat"));
}

std::optional<QStringList> readCategoryLines(const DataDir& dir) {
    return readLines(*dir.fs, categoryFilePath(dir));
}

QString categoryName(const QString& line) {
    return line.section(u',', 0, 0);
}

QStringList categoryItems(const QString& line) {
    QStringList fields = line.split(u',');
    // A split gives at least one field even for an empty line, so there is a first one to remove.
    fields.removeFirst();
    return fields;
}

QStringList categoryNames(const QStringList& lines) {
    QStringList names;
    for (const QString& line : lines) names.append(categoryName(line));
    return names;
}

QStringList fittedItemEntries(QStringList items) {
    items = items.mid(0, kItemEntries);
    while (items.size() < kItemEntries) items.append(QString());
    return items;
}

QStringList itemEntries(const QString& line) {
    return fittedItemEntries(categoryItems(line));
}

std::optional<QStringList> categoryItemsOf(const QStringList& lines, const QString& category) {
    // A prefix match in file order: an earlier, longer name that begins with the category wins,
    // and an empty category matches the first line.
    for (const QString& line : lines)
        if (line.startsWith(category)) return categoryItems(line);
    return std::nullopt;
}

}  // namespace store
