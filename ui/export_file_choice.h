#pragma once

#include <QString>
#include <optional>

#include "store/file_system.h"

class QWidget;

namespace ui {

// The file an export writes, as the user names it in an input dialog: a name without a
// folder goes into the documents folder, and a file that exists is replaced only when the
// user agrees. Nothing when the user cancels.
std::optional<QString> chooseExportFile(QWidget* owner, store::FileSystem& fs, const QString& title,
                                        const QString& proposed);

// The file a typed name stands for, by the same rule (a blank name stays as typed, for the
// writer to refuse); nothing when it exists and the user does not agree to replace it.
std::optional<QString> confirmedExportPath(QWidget* owner, store::FileSystem& fs,
                                           const QString& title, const QString& name);

}  // namespace ui
