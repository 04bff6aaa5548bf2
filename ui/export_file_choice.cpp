/*
 * Asks for a file name, turns it into a path and has the user confirm before an existing file is
 * given back.
 */
#include "ui/export_file_choice.h"

#include <QDir>
#include <QFileInfo>

#include "ui/input_dialog.h"
#include "ui/print_destination.h"
#include "ui/yes_no.h"

namespace ui {

std::optional<QString> chooseExportFile(QWidget* owner, store::FileSystem& fs, const QString& title,
                                        const QString& proposed) {
    const QString name = askText(
        owner, QStringLiteral("書き出すファイルの名前（UTF-8、BOM付きのCSV）"), title, proposed);
    if (name.trimmed().isEmpty()) return std::nullopt;
    return confirmedExportPath(owner, fs, title, name);
}

std::optional<QString> confirmedExportPath(QWidget* owner, store::FileSystem& fs,
                                           const QString& title, const QString& name) {
    // A name equal to its own fileName has no folder part: "a.csv" goes into the documents folder,
    // "x/a.csv" stays as typed.
    const QString path = QFileInfo(name).fileName() == name && !name.trimmed().isEmpty()
                             ? QDir(documentsFolder()).filePath(name)
                             : name;
    // Only a definite present leads to the question.
    if (fs.exists(path) == store::Existence::present &&
        !askYesNo(owner, title, QStringLiteral("%1 はもうあります。置き換えますか？").arg(path)))
        return std::nullopt;
    return path;
}

}  // namespace ui
