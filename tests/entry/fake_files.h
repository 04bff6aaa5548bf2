#pragma once

#include <QHash>
#include <functional>

#include "ledger/book.h"
#include "store/file_system.h"
#include "text/cp932.h"

namespace entry_tests {

// Files in memory, held as bytes; a write to a path that `failWrites` names fails and
// changes nothing.
class FakeFiles final : public store::FileSystem {
public:
    bool exists(const QString& path) override { return files.contains(path); }
    std::optional<QByteArray> read(const QString& path) override {
        if (!files.contains(path)) return std::nullopt;
        return files.value(path);
    }
    bool append(const QString& path, const QByteArray& bytes) override {
        if (failWrites(path)) return false;
        files[path] += bytes;
        return true;
    }
    bool replace(const QString& path, const QByteArray& bytes) override {
        if (failWrites(path)) return false;
        files[path] = bytes;
        return true;
    }
    bool remove(const QString& path) override { return files.remove(path) > 0; }

    void put(const QString& path, const QString& content) {
        files[path] = *text::encodeCp932(content);
    }
    QString text(const QString& path) const { return text::decodeCp932(files.value(path)); }

    QHash<QString, QByteArray> files;
    std::function<bool(const QString&)> failWrites = [](const QString&) { return false; };
};

// A book on fake files whose current month is March 1996.
struct FakeBook {
    FakeFiles files;
    ledger::Book book{{&files, {}}, {QStringLiteral("96"), QStringLiteral("03")}};
};

}  // namespace entry_tests
