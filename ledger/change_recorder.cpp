/*
 * Each write runs in three steps: keep stores the old bytes, the real layer does the write, and
 * wrote notes what the file should now hold. The records stand in written_, and indexOf_ gives a
 * path's position there, so the two are filled and cleared together. At the end stop goes through
 * the records and compares both sides of each file. Outside a recording the calls just pass
 * through.
 */
#include "ledger/change_recorder.h"

namespace ledger {

std::optional<std::optional<QByteArray>> bytesNow(store::FileSystem& fs, const QString& path) {
    switch (fs.exists(path)) {
        case store::Existence::absent:
            return std::optional<QByteArray>();
        case store::Existence::present:
            if (auto bytes = fs.read(path)) return std::optional(std::move(bytes));
            return std::nullopt;
        case store::Existence::unknown:
            break;
    }
    return std::nullopt;
}

void ChangeRecorder::start() {
    recording_ = true;
    lost_ = false;
    written_.clear();
    indexOf_.clear();
    lastRead_.reset();
}

std::optional<std::vector<WrittenFile>> ChangeRecorder::stop() {
    recording_ = false;
    std::vector<WrittenFile> changed;
    for (Recorded& recorded : written_) {
        WrittenFile& file = recorded.file;
        if (!recorded.afterKnown) {
            const auto now = bytesNow(real_, file.path);
            if (!now) lost_ = true;
            if (lost_) break;
            file.after = *now;
        }
        // A file created and then removed again has nothing on both sides and drops out here.
        if (file.after != file.before) changed.push_back(std::move(file));
    }
    written_.clear();
    indexOf_.clear();
    lastRead_.reset();
    if (lost_) return std::nullopt;
    return changed;
}

std::optional<QByteArray> ChangeRecorder::read(const QString& path) {
    auto bytes = real_.read(path);
    // The old bytes of a recorded file are already settled, so later reads of it are not kept.
    if (recording_ && bytes && !indexOf_.contains(path)) lastRead_ = Read{path, *bytes};
    return bytes;
}

void ChangeRecorder::keep(const QString& path) {
    if (!recording_ || indexOf_.contains(path)) return;
    std::optional<std::optional<QByteArray>> before;
    if (lastRead_ && lastRead_->path == path)
        before = std::optional(std::move(lastRead_->bytes));
    else
        before = bytesNow(real_, path);
    lastRead_.reset();
    if (!before) lost_ = true;
    // Recorded even when the old bytes are unknown, so that a second write does not take the first
    // one's result for them.
    indexOf_.emplace(path, written_.size());
    written_.push_back({{path, before.value_or(std::nullopt), {}}});
}

bool ChangeRecorder::wrote(const QString& path, bool done, std::optional<QByteArray> after) {
    if (const auto at = indexOf_.find(path); recording_ && at != indexOf_.end()) {
        Recorded& recorded = written_[at->second];
        recorded.afterKnown = done;
        recorded.file.after = std::move(after);
    }
    return done;
}

bool ChangeRecorder::append(const QString& path, const QByteArray& bytes) {
    keep(path);
    const bool appended = real_.append(path, bytes);
    // Passing false also cancels a result known from before: after a replace and then an append,
    // the replaced bytes are no longer what the file holds.
    wrote(path, false, {});  // what it left is read at stop
    return appended;
}

bool ChangeRecorder::replace(const QString& path, const QByteArray& bytes) {
    keep(path);
    // keep has to run before the real write, which destroys the old bytes. A failed write leaves
    // afterKnown false, so stop looks at the disk.
    return wrote(path, real_.replace(path, bytes), bytes);
}

bool ChangeRecorder::create(const QString& path, const QByteArray& bytes) {
    keep(path);
    return wrote(path, real_.create(path, bytes), bytes);
}

bool ChangeRecorder::remove(const QString& path) {
    keep(path);
    return wrote(path, real_.remove(path), std::nullopt);
}

}  // namespace ledger
