#pragma once

#include <QString>
#include <optional>

namespace ui {

// Where prints without a printer and exports go: the user's documents folder, or the home
// folder when there is none.
QString documentsFolder();

// A PDF file of its own for one print: "<stem>.pdf" in the folder, or "<stem>_2.pdf" and so
// on when that exists. The file is made empty here, so that no other print takes the name;
// nothing when none can be made. Characters a file name cannot hold become "_".
std::optional<QString> newPdfFile(const QString& folder, const QString& stem);

// The stem of a print's file: the window and what it shows, joined by "_", empty parts left out.
QString pdfStem(const QString& window, const QString& account = {}, const QString& month = {});

}  // namespace ui
