#include "ledger/account_editor.h"

#include "ledger/book_change.h"
#include "ledger/new_account_files.h"
#include "store/account_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/line_count.h"
#include "text/number.h"

namespace ledger {

QString openAccountEditor(const store::DataDir& dir) {
    return store::joinLines(store::readAccountNames(dir).value_or(QStringList()));
}

EditorSave saveAccountEditor(const store::DataDir& dir, const QString& text,
                             const text::MonthKey& month) {
    const int count = text::countLines(text);
    if (count > kMostAccounts)
        return EditorSave::refused(QStringLiteral("口座数は") + text::numberToText(kMostAccounts) +
                                   QStringLiteral("以下にしてください"));
    const auto bytes = text::encodeCp932(text);
    if (!bytes) return EditorSave::refused(text::unencodableMessage(text::firstUnencodable(text)));
    BookChange change;
    change.files.push_back({store::accountFilePath(dir), [&](const auto&) { return bytes; }});
    const NewAccountFiles added = addNewAccountFiles(dir, count, month, change);
    if (!added.ended) return EditorSave::refused(added.ended.message);
    store::Status status = applyChange({dir, month}, change);
    if (status) status = added.unreadable;
    return status ? EditorSave::saved() : EditorSave::refused(status.message);
}

}  // namespace ledger
