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
    paths_.clear();
}

std::optional<std::vector<WrittenFile>> ChangeRecorder::stop() {
    recording_ = false;
    std::vector<WrittenFile> changed;
    for (WrittenFile& file : written_) {
        const auto now = bytesNow(real_, file.path);
        if (!now) lost_ = true;
        if (lost_) break;
        file.after = *now;
        if (file.after != file.before) changed.push_back(std::move(file));
    }
    written_.clear();
    paths_.clear();
    if (lost_) return std::nullopt;
    return changed;
}

void ChangeRecorder::keep(const QString& path) {
    if (!recording_ || !paths_.insert(path).second) return;
    const auto before = bytesNow(real_, path);
    if (!before) lost_ = true;
    written_.push_back({path, before.value_or(std::nullopt), {}});
}

bool ChangeRecorder::append(const QString& path, const QByteArray& bytes) {
    keep(path);
    return real_.append(path, bytes);
}

bool ChangeRecorder::replace(const QString& path, const QByteArray& bytes) {
    keep(path);
    return real_.replace(path, bytes);
}

bool ChangeRecorder::create(const QString& path, const QByteArray& bytes) {
    keep(path);
    return real_.create(path, bytes);
}

bool ChangeRecorder::remove(const QString& path) {
    keep(path);
    return real_.remove(path);
}

}  // namespace ledger
