#include "ledger/book_location.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "store/category_file.h"
#include "store/data_dir.h"
#include "store/env_file.h"

namespace ledger {

namespace {

const QString kEnvName = QStringLiteral("mozu.env");

// A folder path with its final slash; "" stays the current directory.
QString asFolder(QString path) {
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path;
}

bool holdsFile(store::FileSystem& fs, const QString& path) {
    return fs.exists(path) == store::Existence::present;
}

// The book whose files start with `prefix`, or why it is none.
BookLocation bookAt(store::FileSystem& fs, const QString& prefix) {
    if (holdsFile(fs, store::categoryFilePath({&fs, prefix}))) return {prefix, {}};
    return {prefix,
            store::Status::failure(
                QStringLiteral("%1 に家計簿がありません（menuna.dat がありません）。"
                               "mozu.env か --data でデータディレクトリを指定してください")
                    .arg(prefix.isEmpty() ? QStringLiteral("現在のディレクトリ") : prefix))};
}

// The book named by the "mozu.env" in `folder`, or the folder itself when it has none.
BookLocation inFolder(store::FileSystem& fs, const QString& folder) {
    if (!holdsFile(fs, folder + kEnvName)) return bookAt(fs, folder);
    const QString prefix = store::readDataDirPrefix(fs, folder + kEnvName);
    return bookAt(fs, prefix.startsWith(u'/') ? prefix : folder + prefix);
}

void makeParents(store::FileSystem& fs, const QString& folder) {
    for (qsizetype slash = folder.indexOf(u'/', 1); slash > 0;
         slash = folder.indexOf(u'/', slash + 1))
        fs.makeDirectory(folder.left(slash + 1));
}

// The user's folder as the template makes it, with a "mozu.env" naming its data folder. It
// is filled under another name first, so that a start never sees half of it; when another
// start made the folder meanwhile, that one is kept.
store::Status makeUserFolder(store::FileSystem& fs, const QString& folder,
                             const QString& templateDir) {
    const auto files = fs.list(templateDir);
    if (!files)
        return store::Status::failure(
            QStringLiteral("データフォルダのひな形 %1 が読めません").arg(templateDir));
    const QString parent = folder.left(folder.lastIndexOf(u'/', -2) + 1);
    makeParents(fs, parent);
    const QString staging = parent + QStringLiteral(".mozura.%1/").arg(::getpid());
    bool made = fs.makeDirectory(staging) && fs.makeDirectory(staging + QStringLiteral("data/"));
    for (const store::FileSystem::Entry& file : *files) {
        if (!made || file.isDirectory) continue;
        const auto bytes = fs.read(templateDir + file.name);
        made = bytes && fs.create(staging + QStringLiteral("data/") + file.name, *bytes);
    }
    made = made && fs.create(staging + kEnvName, "\"data/\"\r\n");
    if (!made || !fs.renameDirectory(staging, folder)) fs.removeDirectory(staging);
    if (!made)
        return store::Status::failure(
            QStringLiteral("%1 を作れませんでした").arg(folder.chopped(1)));
    return store::Status::success();
}

}  // namespace

BookLocation locateBook(store::FileSystem& fs, const BookSearch& search) {
    if (!search.data.isEmpty()) return inFolder(fs, asFolder(search.data));
    if (holdsFile(fs, kEnvName) || holdsFile(fs, store::categoryFilePath({&fs, {}})))
        return inFolder(fs, {});
    if (search.userFolder.isEmpty()) return bookAt(fs, {});
    if (!fs.list(search.userFolder)) {
        const store::Status made = makeUserFolder(fs, search.userFolder, search.templateDir);
        if (!made) return {search.userFolder, made};
    }
    return inFolder(fs, search.userFolder);
}

QString userBookFolder(const QString& xdgDataHome, const QString& home) {
    if (xdgDataHome.startsWith(u'/')) return asFolder(xdgDataHome) + QStringLiteral("mozura/");
    if (!home.startsWith(u'/')) return {};
    return asFolder(home) + QStringLiteral(".local/share/mozura/");
}

QString installedTemplateDir() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(program).absolutePath() +
                           QStringLiteral("/../share/mozura/data")) +
           u'/';
}

}  // namespace ledger
