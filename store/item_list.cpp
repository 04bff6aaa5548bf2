/*
 * Edits the item list of one category line and writes the category file back. The three commands
 * pass their own edit function to applyEdit, which reads the file, finds the line, lets the edit
 * build the new entries and replaces the file. An edit that returns nothing ends the command
 * before the write.
 */
#include "store/item_list.h"

#include "store/category_file.h"
#include "text/cp932.h"

namespace store {

namespace {

QString joinRaw(const std::vector<RawLine>& lines) {
    QString out;
    for (const RawLine& line : lines) out += line.text + line.end;
    return out;
}

// Matches by prefix, so a longer name that begins with the category is found too. With no lines
// the signed index starts at -1 and the loop does not run.
qsizetype lastLineOf(const std::vector<RawLine>& lines, const QString& category) {
    for (qsizetype i = static_cast<qsizetype>(lines.size()) - 1; i >= 0; --i)
        if (lines[i].text.startsWith(category)) return i;
    return -1;
}

QStringList fitted(QStringList entries) {
    // 25 entries lose their last 5; 3 entries gain 17 empty ones.
    entries = entries.mid(0, kItemEntries);
    while (entries.size() < kItemEntries) entries.append(QString());
    return entries;
}

// New entries from the category line's items, or nothing to leave the file as it is.
using Edit = std::optional<QStringList> (*)(const QString& line, const QString& item);

ItemListChange applyEdit(const DataDir& dir, const QString& category, const QString& item,
                         Edit edit) {
    const QString path = categoryFilePath(dir);
    const auto content = readText(*dir.fs, path);
    if (!content) return {false, false, {}, Status::failure(unreadableMessage(path))};
    std::vector<RawLine> lines = splitLinesWithEnds(*content);
    const qsizetype index = lastLineOf(lines, category);
    // The default result has shown and written false, so the list stays as it is.
    if (index < 0) return {};
    const auto entries = edit(lines[index].text, item);
    if (!entries) return {};
    // The line keeps its own name and its line end, and leaves here with 20 entries however many
    // it had.
    lines[index].text = categoryName(lines[index].text) + u',' + entries->join(u',');
    const Status written = replaceText(*dir.fs, path, joinRaw(lines));
    // After a failed write shown is false, although the entries are filled in.
    return {bool(written), bool(written), *entries, written};
}

std::optional<QStringList> added(const QString& line, const QString& item) {
    if (item.isEmpty()) return std::nullopt;
    const QStringList items = categoryItems(line);
    // Part of an existing name is enough to refuse: with "abc" listed, "ab" is not added.
    for (const QString& existing : items)
        if (existing.contains(item)) return std::nullopt;
    // The new item goes first, so a list of 20 drops its last entry.
    return fitted(QStringList{item} + items);
}

std::optional<QStringList> movedToFront(const QString& line, const QString& item) {
    QStringList entries = itemEntries(line);
    const qsizetype at = entries.indexOf(item);
    if (at < 0) return std::nullopt;
    // An item already at 0 stays there, yet this counts as an edit and the file is written.
    entries.move(at, 0);
    return entries;
}

std::optional<QStringList> removed(const QString& line, const QString& item) {
    QStringList entries = itemEntries(line);
    const qsizetype at = entries.indexOf(item);
    if (at < 0) return std::nullopt;
    entries.removeAt(at);
    // Removal leaves 19 entries, and the "*" at the end makes them 20 again.
    entries.append(QStringLiteral("*"));
    return entries;
}

}  // namespace

QStringList itemEntries(const QString& line) {
    return fitted(categoryItems(line));
}

ItemListChange addItem(const DataDir& dir, const QString& category, const QString& item) {
    // A comma would split the name into two entries of the line.
    if (item.contains(u','))
        return {false, false, {}, Status::failure(text::unencodableMessage(QStringLiteral(",")))};
    return applyEdit(dir, category, item, added);
}

ItemListChange chooseItem(const DataDir& dir, const QString& category, const QString& item) {
    return applyEdit(dir, category, item, movedToFront);
}

ItemListChange removeItem(const DataDir& dir, const QString& category, const QString& item) {
    return applyEdit(dir, category, item, removed);
}

// Takes the first matching line, whereas the commands edit the last; the two differ when several
// lines begin with the name.
std::optional<QStringList> categoryItemsOf(const QStringList& lines, const QString& category) {
    for (const QString& line : lines)
        if (line.startsWith(category)) return categoryItems(line);
    return std::nullopt;
}

}  // namespace store
