#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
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
// back whatever the command wrote, carry-over lines and balance files included. The bytes of
// a read just before the first write, and those a write left, are taken as they pass; only
// what is not known so is read from the disk.
class ChangeRecorder final : public store::ForwardingFileSystem {
public:
    explicit ChangeRecorder(store::FileSystem& real) : ForwardingFileSystem(real) {}

    void start();
    // The files written since start with their bytes then and now, in the order first
    // written; a file that ended as it was is left out. Nothing when the bytes of one of them
    // could not be read, before or after: that change cannot be taken back.
    std::optional<std::vector<WrittenFile>> stop();

    std::optional<QByteArray> read(const QString& path) override;
    bool append(const QString& path, const QByteArray& bytes) override;
    bool replace(const QString& path, const QByteArray& bytes) override;
    bool create(const QString& path, const QByteArray& bytes) override;
    bool remove(const QString& path) override;

private:
    struct Recorded {
        WrittenFile file;
        bool afterKnown = false;  // file.after holds what the last write left
    };
    struct Read {
        QString path;
        QByteArray bytes;
    };

    void keep(const QString& path);
    // What a write left: the bytes given when it was done; to be read at stop otherwise.
    bool wrote(const QString& path, bool done, std::optional<QByteArray> after);

    bool recording_ = false;
    bool lost_ = false;  // a file's bytes could not be read
    std::vector<Recorded> written_;
    std::map<QString, size_t> indexOf_;
    std::optional<Read> lastRead_;  // of a file not written yet
};

// The bytes of a file now: nothing inside when it does not exist, nothing at all when it
// exists but cannot be read or examined.
std::optional<std::optional<QByteArray>> bytesNow(store::FileSystem& fs, const QString& path);

}  // namespace ledger
