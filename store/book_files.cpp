#include "store/book_files.h"

#include <QRegularExpression>

namespace store {

bool isBookFileName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^(G\\d{6}\\.d20|Z\\d\\d|menuna\\.dat|口座名\\.dat|yosan\\.d20|"
                       "全合計\\.dat|G倍率\\.dat)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

bool isMonthFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^G\\d{6}\\.d20$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

std::optional<QStringList> bookFileNames(const DataDir& dir) {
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
    names.sort();
    return names;
}

}  // namespace store
