#include "store/file_state.h"

namespace store {

FileState readState(FileSystem& fs, const QString& path) {
    switch (fs.exists(path)) {
        case Existence::absent:
            return FileState::absent();
        case Existence::present:
            if (auto bytes = fs.read(path)) return FileState::present(std::move(*bytes));
            break;
        case Existence::unknown:
            break;
    }
    return {};
}

}  // namespace store
