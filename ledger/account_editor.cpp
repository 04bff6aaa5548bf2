/*
 * Loads and saves the account list as one text. Saving checks the number of lines first, then
 * replaces the list, and only then creates the files of new accounts.
 */
#include "ledger/account_editor.h"

#include "ledger/new_account_files.h"
#include "store/account_file.h"
#include "store/text_file.h"
#include "text/line_count.h"
#include "text/number.h"

namespace ledger {

QString openAccountEditor(const store::DataDir& dir) {
    return store::joinLines(store::readAccountNames(dir).value_or(QStringList()));
}

EditorSave saveAccountEditor(const store::DataDir& dir, const QString& text,
                             const text::MonthKey& month) {
    const int count = text::countLines(text);
    // With kMostAccounts at 30, a text of 31 lines is refused before anything is written.
    if (count > kMostAccounts)
        return EditorSave::refused(QStringLiteral("口座数は") + text::numberToText(kMostAccounts) +
                                   QStringLiteral("以下にしてください"));
    store::Status status = store::replaceText(*dir.fs, store::accountFilePath(dir), text);
    if (status) status = createNewAccountFiles(dir, count, month);
    return status ? EditorSave::saved() : EditorSave::refused(status.message);
}

}  // namespace ledger
