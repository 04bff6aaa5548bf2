#pragma once

#include <QString>

namespace text {

// Lines of an edited text as the editors count them: its CR characters, plus one when text
// follows the last line break (so an empty last line counts, and a missing final break too).
int countLines(const QString& text);

}  // namespace text
