#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <set>
#include <vector>

#include "store/forwarding_file_system.h"

namespace ledger {

// A file as one change of the book left it: its bytes before and after (nothing: absent).
struct WrittenFile {
    QString path;
    std::optional<QByteArray> before;
    std::optional<QByteArray> after;
    bool operator==(const WrittenFile&) const = default;
};

// The file layer the book is written through, passing every call on; between start and stop
// it keeps the bytes each file had before its first write, so that the change can be taken
// back whatever the command wrote, carry-over lines and balance files included.
class ChangeRecorder final : public store::ForwardingFileSystem {
public:
    explicit ChangeRecorder(store::FileSystem& real) : ForwardingFileSystem(real) {}

    void start();
    // The files written since start with their bytes then and now, in the order first
    // written; a file that ended as it was is left out. Nothing when the bytes of one of them
    // could not be read, before or after: that change cannot be taken back.
    std::optional<std::vector<WrittenFile>> stop();

    bool append(const QString& path, const QByteArray& bytes) override;
    bool replace(const QString& path, const QByteArray& bytes) override;
    bool create(const QString& path, const QByteArray& bytes) override;
    bool remove(const QString& path) override;

private:
    void keep(const QString& path);

    bool recording_ = false;
    bool lost_ = false;  // a file's bytes could not be read
    std::vector<WrittenFile> written_;
    std::set<QString> paths_;
};

// The bytes of a file now: nothing inside when it does not exist, nothing at all when it
// exists but cannot be read or examined.
std::optional<std::optional<QByteArray>> bytesNow(store::FileSystem& fs, const QString& path);

}  // namespace ledger
