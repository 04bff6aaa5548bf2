/*
 * Records what each file held before its first write and what the writes made of it, while handing
 * every call to the real file layer. Reads and existence checks leave their findings in seen_; the
 * first write of a path moves the finding into written_, or reads the file if there is none. Later
 * writes update only the state after, and stop compares the two. Outside start and stop nothing is
 * recorded.
 */
#include "ledger/change/change_recorder.h"

namespace ledger {

namespace {

// Bytes read but not written yet that are kept at most; beyond them a file's bytes before
// are read again at its first write.
constexpr qsizetype kMostSeen = qsizetype(16) << 20;

qsizetype sizeOf(const store::FileState& state) {
    return state.bytes.size();
}

}  // namespace

void ChangeRecorder::start() {
    recording_ = true;
    written_.clear();
    indexOf_.clear();
    forgetSeen();
}

// A file created and then removed is absent both before and after, so it drops out. A state after
// that the writes could not tell is read from the real layer here, so the command must have
// finished writing.
std::optional<std::vector<WrittenFile>> ChangeRecorder::stop() {
    recording_ = false;
    forgetSeen();
    std::vector<Recorded> written = std::move(written_);
    written_.clear();
    indexOf_.clear();
    std::vector<WrittenFile> changed;
    for (Recorded& file : written) {
        const State after = file.now.known() ? file.now : store::readState(real_, file.path);
        if (!file.before.known() || !after.known()) return std::nullopt;
        if (after != file.before)
            changed.push_back({file.path, file.before.content(), after.content()});
    }
    return changed;
}

// A newer finding replaces the older one, and an unknown state just drops it. Once a path is in
// written_, its bytes before are fixed and later reads are ignored.
void ChangeRecorder::seen(const QString& path, State state) {
    if (!recording_ || indexOf_.contains(path)) return;
    const auto found = seen_.find(path);
    if (found != seen_.end()) {
        seenBytes_ -= sizeOf(found->second);
        seen_.erase(found);
    }
    // The old entry is already gone here, so a file over the limit leaves no stale bytes behind.
    // With 10 MiB held, a file of 7 MiB is not kept.
    if (!state.known() || seenBytes_ + sizeOf(state) > kMostSeen) return;
    seenBytes_ += sizeOf(state);
    seen_.emplace(path, std::move(state));
}

void ChangeRecorder::forgetSeen() {
    seen_.clear();
    seenBytes_ = 0;
}

// Gives null when not recording. The pointer leads into written_ and holds only until another file
// is added there.
ChangeRecorder::Recorded* ChangeRecorder::keep(const QString& path) {
    if (!recording_) return nullptr;
    if (const auto known = indexOf_.find(path); known != indexOf_.end())
        return &written_[known->second];
    State before;
    if (const auto found = seen_.find(path); found != seen_.end()) {
        seenBytes_ -= sizeOf(found->second);
        before = std::move(found->second);
        seen_.erase(found);
    } else {
        before = store::readState(real_, path);
    }
    indexOf_.emplace(path, written_.size());
    // The state now starts equal to the one before, which gives a first append the bytes to add
    // to.
    written_.push_back({path, before, before});
    return &written_.back();
}

store::Written ChangeRecorder::wrote(Recorded* file, store::Written done, State now) {
    // After a failed write the file may hold anything, so its state becomes unknown and stop reads
    // it again.
    if (file) file->now = done ? std::move(now) : State();
    return done;
}

store::Written ChangeRecorder::returnKept(const QString& path, const QString& tag) {
    Recorded* file = keep(path);
    // What comes back is read again when the recording stops.
    if (file) file->now = {};
    return real_.returnKept(path, tag);
}

store::Existence ChangeRecorder::exists(const QString& path) {
    const store::Existence found = real_.exists(path);
    // A file found is seen by the read that follows.
    if (found != store::Existence::present)
        seen(path, found == store::Existence::absent ? State::absent() : State());
    else if (const auto known = seen_.find(path);
             known != seen_.end() && known->second.existence == store::Existence::absent)
        seen(path, {});
    return found;
}

std::optional<QByteArray> ChangeRecorder::read(const QString& path) {
    auto bytes = real_.read(path);
    seen(path, bytes ? State::present(*bytes) : State());
    return bytes;
}

store::Written ChangeRecorder::append(const QString& path, const QByteArray& bytes) {
    Recorded* file = keep(path);
    // An append adds the bytes at the end of what the file held, or makes it of them.
    State now;
    if (file && file->now.known()) now = State::present(file->now.bytes + bytes);
    return wrote(file, real_.append(path, bytes), std::move(now));
}

store::Written ChangeRecorder::replace(const QString& path, const QByteArray& bytes) {
    // This must come before the real write, because keep may still have to read the old bytes from
    // the file.
    Recorded* file = keep(path);
    return wrote(file, real_.replace(path, bytes), State::present(bytes));
}

store::Written ChangeRecorder::create(const QString& path, const QByteArray& bytes) {
    Recorded* file = keep(path);
    return wrote(file, real_.create(path, bytes), State::present(bytes));
}

store::Written ChangeRecorder::remove(const QString& path) {
    Recorded* file = keep(path);
    return wrote(file, real_.remove(path), State::absent());
}

// A directory call may touch files read before; their bytes are read again when written.
store::Written ChangeRecorder::makeDirectory(const QString& directory) {
    forgetSeen();
    return real_.makeDirectory(directory);
}

store::Written ChangeRecorder::link(const QString& from, const QString& to) {
    forgetSeen();
    return real_.link(from, to);
}

store::Written ChangeRecorder::renameDirectory(const QString& from, const QString& to) {
    forgetSeen();
    return real_.renameDirectory(from, to);
}

store::Written ChangeRecorder::removeDirectory(const QString& directory) {
    forgetSeen();
    return real_.removeDirectory(directory);
}

}  // namespace ledger
