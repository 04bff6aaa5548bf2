/*
 * Keeps a bounded stack of finished changes, each with the bytes of its files before and after,
 * and takes back the newest one provided those files still hold what the change wrote. The
 * listener is called after a step is added or taken back.
 */
#include "ledger/undo_history.h"

#include "ledger/book_change.h"

namespace ledger {

namespace {

QString changedSinceMessage(const QString& path) {
    return QStringLiteral("%1が変更されているため、元に戻せません").arg(path.section(u'/', -1));
}

BookChange restoring(const std::vector<WrittenFile>& files) {
    BookChange change;
    for (const WrittenFile& file : files) {
        if (file.before)
            change.files.push_back(
                {file.path, [bytes = *file.before](const auto&) { return std::optional(bytes); }});
        else
            change.files.push_back({file.path, {}, true});
    }
    return change;
}

}  // namespace

void UndoHistory::finish(const QString& name) {
    auto written = recorder_.stop();
    if (!written || written->empty()) return;
    steps_.push_back({name, std::move(*written)});
    if (steps_.size() > kSteps) steps_.pop_front();
    if (listener_) listener_();
}

UndoHistory::Undone UndoHistory::takeBack(const store::DataDir& dir) {
    if (steps_.empty()) return {};
    const Step& step = steps_.back();
    // The files are compared before the first is restored, so one edited since then stops the undo
    // with nothing written.
    for (const WrittenFile& file : step.files) {
        const auto now = bytesNow(*dir.fs, file.path);
        if (!now) return {false, store::unreadableMessage(file.path)};
        if (*now != file.after) return {false, changedSinceMessage(file.path)};
    }
    if (const store::Status restored = applyChange({dir, {}}, restoring(step.files)); !restored)
        return {false, restored.message};
    // Built before the pop, since step refers to the element that pop_back destroys.
    const QString message = step.name + QStringLiteral("を取り消しました");
    steps_.pop_back();
    if (listener_) listener_();
    return {true, message};
}

}  // namespace ledger
