#include "store/book_files.h"

#include <initializer_list>

namespace store {

namespace {

bool isAsciiDigits(QStringView text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Compared by hand: a regular expression would cost its compiler at the first write of a run.
bool isBookFileName(const QString& name) {
    if (isMonthFileName(name)) return true;
    if (name.size() == 3 && sameName(QStringView(name).first(1), u"Z") &&
        isAsciiDigits(QStringView(name).sliced(1)))
        return true;
    for (QStringView fixed : {u"menuna.dat", u"口座名.dat", u"yosan.d20", u"全合計.dat",
                              u"G倍率.dat", u"取込記録.dat", u"定期.dat"})
        if (sameName(name, fixed)) return true;
    return false;
}

// Letter by letter, as no other character folds to G or D, and the digits looked at in place
// rather than copied: a history over forty years of files asks it of some 16,000 names twice
// (callgrind, BM_CliHistoryTwoYears: 41.4 M → 10.6 M instructions; in place, the whole history
// 78.2 M → 69.7 M).
bool isMonthFileName(QStringView name) {
    const auto either = [](QChar c, char16_t upper) {
        return c.unicode() == upper || c.unicode() == upper + 0x20;
    };
    return name.size() == 11 && either(name[0], u'G') && isAsciiDigits(name.sliced(1, 6)) &&
           name[7] == u'.' && either(name[8], u'D') && name[9] == u'2' && name[10] == u'0';
}

std::optional<QStringList> unsortedBookFileNames(const DataDir& dir) {
    const QString directory = dir.directory();
    const QString stem = dir.prefix.mid(directory.size());
    const auto entries = dir.fs->list(directory);
    if (!entries) return std::nullopt;
    QStringList names;
    for (const FileSystem::Entry& entry : *entries) {
        const QString name = entry.name.mid(stem.size());
        if (!entry.isDirectory && entry.name.startsWith(stem) && isBookFileName(name))
            names.append(name);
    }
    return names;
}

bool visitMonthFileNames(const DataDir& dir, const std::function<void(QStringView)>& visit) {
    const QString directory = dir.directory();
    const QStringView stem = QStringView(dir.prefix).sliced(directory.size());
    const auto entries = dir.fs->list(directory);
    if (!entries) return false;
    for (const FileSystem::Entry& entry : *entries) {
        if (entry.isDirectory || !entry.name.startsWith(stem)) continue;
        const QStringView name = QStringView(entry.name).sliced(stem.size());
        if (isMonthFileName(name)) visit(name);
    }
    return true;
}

std::optional<QStringList> bookFileNames(const DataDir& dir) {
    auto names = unsortedBookFileNames(dir);
    if (names) names->sort();
    return names;
}

}  // namespace store
