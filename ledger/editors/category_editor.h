#pragma once

#include "ledger/editors/editor_result.h"
#include "store/data_dir.h"

namespace ledger {

// The names editor: "menuna.dat" as one text, each line followed by CR LF, and the
// instruction, or the message of a missing file.
EditorOpen openCategoryEditor(const store::DataDir& dir);

// Saves the text unchanged when it has exactly one line per category and no item name ends
// in 繰越.
EditorSave saveCategoryEditor(const store::DataDir& dir, const QString& text);

}  // namespace ledger
