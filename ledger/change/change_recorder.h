#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "store/file_state.h"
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

    store::Existence exists(const QString& path) override;
    std::optional<QByteArray> read(const QString& path) override;
    store::Written append(const QString& path, const QByteArray& bytes) override;
    store::Written replace(const QString& path, const QByteArray& bytes) override;
    store::Written create(const QString& path, const QByteArray& bytes) override;
    store::Written remove(const QString& path) override;
    store::Written returnKept(const QString& path, const QString& tag) override;
    store::Written makeDirectory(const QString& directory) override;
    store::Written link(const QString& from, const QString& to) override;
    store::Written renameDirectory(const QString& from, const QString& to) override;
    store::Written removeDirectory(const QString& directory) override;

private:
    using State = store::FileState;
    struct Recorded {
        QString path;
        State before;
        State now;  // as the writes since left it; unknown after a failed one
    };

    // Commands read a file before they write it: what a read found is its bytes before,
    // unless the file is written first.
    void seen(const QString& path, State state);
    void forgetSeen();
    Recorded* keep(const QString& path);
    store::Written wrote(Recorded* file, store::Written done, State now);

    bool recording_ = false;
    std::vector<Recorded> written_;
    std::map<QString, size_t> indexOf_;  // into written_
    std::map<QString, State> seen_;      // of files not written yet
    qsizetype seenBytes_ = 0;
};

}  // namespace ledger
