#include "store/book_files.h"

#include <QRegularExpression>

namespace store {

namespace {

// Printable ASCII only: no other digits, no case folding beyond ASCII's, no line end that
// the patterns' end would let through.
bool isPlainAscii(QStringView name) {
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F) return false;
    return true;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A plain ASCII name against "<letter><digits><suffix>", letters in either case.
bool hasForm(QStringView name, char16_t letter, int digits, QStringView suffix) {
    if (name.size() != 1 + digits + suffix.size()) return false;
    if (name[0].toLower() != QChar(letter)) return false;
    for (int i = 1; i <= digits; ++i)
        if (!isAsciiDigit(name[i])) return false;
    return name.sliced(1 + digits).compare(suffix, Qt::CaseInsensitive) == 0;
}

bool isAsciiMonthFileName(QStringView name) {
    return hasForm(name, u'g', 6, u".d20");
}

}  // namespace

// Most names are plain ASCII and are told by hand; the patterns decide the others.
bool isBookFileName(const QString& name) {
    if (isPlainAscii(name))
        return isAsciiMonthFileName(name) || hasForm(name, u'z', 2, {}) ||
               name.compare(u"menuna.dat", Qt::CaseInsensitive) == 0 ||
               name.compare(u"yosan.d20", Qt::CaseInsensitive) == 0;
    static const QRegularExpression pattern(
        QStringLiteral("^(G\\d{6}\\.d20|Z\\d\\d|menuna\\.dat|口座名\\.dat|yosan\\.d20|"
                       "全合計\\.dat|G倍率\\.dat)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

bool isMonthFileName(const QString& name) {
    if (isPlainAscii(name)) return isAsciiMonthFileName(name);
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
