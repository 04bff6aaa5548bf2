/*
 * Edits one category's list of items in the category file. The three public commands differ only
 * in the small function each hands to a shared routine, which reads the file, finds the category's
 * line, asks the function for the new entries, rebuilds that one line and saves the whole text.
 * Nothing is kept between calls, so each command works on the file as it stands.
 */
#include "ledger/editors/item_list.h"

#include "ledger/carry_over_like.h"
#include "ledger/change/book_change.h"
#include "store/category_file.h"
#include "store/text_file.h"
#include "text/cp932.h"

namespace ledger {

namespace {

// Each line carries its own end, so the untouched lines come out as they were read.
QString joinRaw(const std::vector<store::RawLine>& lines) {
    QString out;
    for (const store::RawLine& line : lines) out += line.text + line.end;
    return out;
}

// Searched from the end, with the size made signed first so that an empty vector gives -1 and
// skips the loop.
qsizetype lastLineOf(const std::vector<store::RawLine>& lines, const QString& category) {
    for (qsizetype i = static_cast<qsizetype>(lines.size()) - 1; i >= 0; --i)
        if (lines[i].text.startsWith(category)) return i;
    return -1;
}

// New entries from the category line's items, or nothing to leave the file as it is.
using Edit = std::optional<QStringList> (*)(const QString& line, const QString& item);

ItemListChange applyEdit(const store::DataDir& dir, const QString& category, const QString& item,
                         Edit edit) {
    const QString path = store::categoryFilePath(dir);
    const auto content = store::readText(*dir.fs, path);
    if (!content) return {false, {}, store::Status::failure(store::unreadableMessage(path)), {}};
    std::vector<store::RawLine> lines = store::splitLinesWithEnds(*content);
    const qsizetype index = lastLineOf(lines, category);
    if (index < 0) return {};
    const auto entries = edit(lines[index].text, item);
    if (!entries) return {};
    // The name comes from the line itself, since the prefix match may have found a line whose name
    // is longer than `category`.
    lines[index].text = store::categoryName(lines[index].text) + u',' + entries->join(u',');
    AppliedChange written = saveTextFile(dir, path, joinRaw(lines));
    const bool shown = written.status.ok;
    return {shown, *entries, std::move(written.status), std::move(written.written)};
}

// Containment counts as a duplicate: with 食パン listed, adding パン changes nothing. A new item goes
// in front of the others.
std::optional<QStringList> added(const QString& line, const QString& item) {
    if (item.isEmpty()) return std::nullopt;
    const QStringList items = store::categoryItems(line);
    for (const QString& existing : items)
        if (existing.contains(item)) return std::nullopt;
    return store::fittedItemEntries(QStringList{item} + items);
}

std::optional<QStringList> movedToFront(const QString& line, const QString& item) {
    QStringList entries = store::itemEntries(line);
    const qsizetype at = entries.indexOf(item);
    if (at < 0) return std::nullopt;
    entries.move(at, 0);
    return entries;
}

// The `*` put at the end takes the freed place, so the number of entries stays the same: パン,米,茶
// without パン becomes 米,茶,*.
std::optional<QStringList> removed(const QString& line, const QString& item) {
    QStringList entries = store::itemEntries(line);
    const qsizetype at = entries.indexOf(item);
    if (at < 0) return std::nullopt;
    entries.removeAt(at);
    entries.append(QStringLiteral("*"));
    return entries;
}

}  // namespace

ItemListChange addItem(const store::DataDir& dir, const QString& category, const QString& item) {
    // A comma would split the name into two entries of the line.
    if (item.contains(u','))
        return {
            false, {}, store::Status::failure(text::unencodableMessage(QStringLiteral(","))), {}};
    if (isCarryOverLike(item))
        return {false, {}, store::Status::failure(carryOverLikeMessage(item)), {}};
    return applyEdit(dir, category, item, added);
}

ItemListChange chooseItem(const store::DataDir& dir, const QString& category, const QString& item) {
    return applyEdit(dir, category, item, movedToFront);
}

ItemListChange removeItem(const store::DataDir& dir, const QString& category, const QString& item) {
    return applyEdit(dir, category, item, removed);
}

}  // namespace ledger
