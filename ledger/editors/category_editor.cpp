/*
 * Shows the category list as text and saves it back whole after two checks, first the number of
 * lines and then the item names. The first check that fails ends the save with its message and
 * leaves the file untouched.
 */
#include "ledger/editors/category_editor.h"

#include "ledger/carry_over_like.h"
#include "ledger/change/book_change.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/text_file.h"
#include "text/line_count.h"
#include "text/number.h"

namespace ledger {

EditorOpen openCategoryEditor(const store::DataDir& dir) {
    const auto lines = store::readCategoryLines(dir);
    if (!lines) return {{}, QStringLiteral("menuna.dat（項目、品目ﾃﾞｰﾀがありません)")};
    // A message comes with a successful opening too, as advice on editing, so its presence does
    // not mean that the list is missing.
    return {store::joinLines(*lines),
            QStringLiteral("行数は16に固定.1行目の収入、15行目、16行目の口座関連の項目名は"
                           "変更しないでください.")};
}

namespace {

// The first item name that ends in 繰越, with its line; empty when there is none.
QString carryOverLikeItem(const QString& text) {
    const QStringList lines = store::splitLines(text);
    for (qsizetype n = 0; n < lines.size(); ++n)
        for (const QString& item : store::categoryItems(lines[n]))
            if (isCarryOverLike(item))
                return QStringLiteral("%1行目: ").arg(n + 1) + carryOverLikeMessage(item);
    return {};
}

}  // namespace

EditorSave saveCategoryEditor(const store::DataDir& dir, const QString& text) {
    const int count = text::countLines(text);
    // A text of 15 lines is refused with 15 shown as the present count.
    if (count != store::category::kCount)
        return EditorSave::refused(QStringLiteral("行数は16にしてください(現在") +
                                   text::numberToText(count) + u')');
    if (const QString refused = carryOverLikeItem(text); !refused.isEmpty())
        return EditorSave::refused(refused);
    return EditorSave::of(saveTextFile(dir, store::categoryFilePath(dir), text));
}

}  // namespace ledger
