/*
 * Makes the test data and the file traffic that the benchmarks share. ChangeTraffic is used in one
 * order: construct it, which writes the journal, replace files, then finish.
 */
#include "bench/bench_support.h"

#include <algorithm>

#include "store/month_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace bench {

// The carry-over line counts as one of `lines`, so 200 gives 199 entries. Days stay within 01 to
// 28 and so exist in every month: i = 27 gives day 28, i = 28 day 01 again.
QByteArray monthBytes(const QString& month, int lines, double carried) {
    QString content = store::entryLine(store::carryOverEntry(month, carried));
    for (int i = 1; i < lines; ++i) {
        const QString day = text::twoDigit(1 + i % 28);
        const store::Entry entry{month + day + QStringLiteral("表示用ソフト代"),
                                 QString::number(2 + i % 13), QString::number(100 + i)};
        content += store::entryLine(entry);
    }
    return *text::encodeCp932(content);
}

std::optional<QByteArray> readMonthBytes(const store::DataDir& dir, const QString& account,
                                         const text::MonthKey& month) {
    store::MonthRead read = store::readMonthFile(dir, account, month);
    if (!read.exists || !read.readable) return std::nullopt;
    return std::move(read.bytes);
}

text::MonthKey monthsAfter(text::MonthKey from, int count) {
    for (int i = 0; i < count; ++i) from = text::monthUp(from);
    return from;
}

namespace {

// A tag as long as those the writer draws.
const QString kTag = QStringLiteral("0000beef");

}  // namespace

// `dir` is stored by reference and has to outlive this object.
ChangeTraffic::ChangeTraffic(const store::DataDir& dir, store::Journal journal) : dir_(dir) {
    journal.tag = kTag;
    dir_.fs->create(store::journalPath(dir_), store::journalBytes(journal));
    dir_.fs->deferDirectorySyncs();
}

void ChangeTraffic::replace(const QString& path, const QByteArray& bytes) {
    // Keeps a path only before its first write; keeping it again would save bytes this change
    // wrote itself.
    if (std::find(kept_.begin(), kept_.end(), path) == kept_.end()) {
        dir_.fs->keep(path, kTag);
        kept_.push_back(path);
    }
    dir_.fs->replace(path, bytes);
}

void ChangeTraffic::finish() {
    // The journal goes only after the sync, and the kept versions after the journal, so that no
    // journal stands whose kept versions are gone.
    dir_.fs->syncDirectories();
    dir_.fs->remove(store::journalPath(dir_));
    for (const QString& path : kept_) dir_.fs->dropKept(path, kTag);
    kept_.clear();
}

}  // namespace bench
