#pragma once

#include <QByteArray>
#include <QString>

#include "store/file_system.h"
#include "store/help_file.h"

namespace ui {

// The help file's sections: HTML as QTextDocument reads it, a section beginning at each h1
// to h3 heading, or plain text (store/help_file.h).
store::HelpFile parseHelp(const QByteArray& bytes);
store::HelpFile readHelp(store::FileSystem& fs, const QString& path);

}  // namespace ui
