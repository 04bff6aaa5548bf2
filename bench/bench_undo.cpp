#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/change/undo_history.h"
#include "ledger/entry.h"
#include "store/journal_file.h"
#include "store/month_file.h"
#include "text/cp932.h"

namespace {

const text::MonthKey kFirst{QStringLiteral("95"), QStringLiteral("03")};
const text::MonthKey kCurrent{QStringLiteral("96"), QStringLiteral("03")};

// Cash and a bank account, thirteen months of 30 lines each, and a transfer twelve months
// back between them that writes every month file and both balance files.
struct TransferBook : bench::BenchDir {
    ledger::UndoHistory history;
    ledger::Book book{dir, kCurrent};
    std::vector<QString> paths;  // every file the transfer writes
    std::vector<QByteArray> originals;
    ledger::EntryForm form;

    TransferBook() {
        files.replace(dir.path("口座名.dat"), *text::encodeCp932("銀行\r\n"));
        for (const QString account : {"00", "01"}) {
            for (int i = 0; i <= 12; ++i) {
                const text::MonthKey month = bench::monthsAfter(kFirst, i);
                paths.push_back(store::monthFilePath(dir, account, month));
                files.replace(paths.back(), bench::monthBytes(month.month, 30, 1000 * i));
            }
            paths.push_back(dir.path(u'Z' + account));
            files.replace(paths.back(), " 0 \r\n");
        }
        for (const QString& path : paths) originals.push_back(*files.read(path));
        form = {kFirst.year, kFirst.month, "12", "パン", "15", "1500", {}, 0, 1, "銀行"};
    }
    void registerRecorded() {
        history.record(QStringLiteral("振替"),
                       [this] { return ledger::registerEntry(book, kCurrent, form); });
    }
    // What taking back moves: each file read to see that it is as the transfer left it, the
    // journal naming them with those bytes, each file kept and replaced by its bytes before,
    // the directory synced once, the journal removed, and the kept versions dropped.
    void restoreOriginals() {
        store::Journal journal;
        for (const QString& path : paths)
            journal.files.push_back({path.mid(dir.prefix.size()), files.read(path)});
        bench::ChangeTraffic change(dir, journal);
        for (size_t i = 0; i < paths.size(); ++i) change.replace(paths[i], originals[i]);
        change.finish();
    }
};

void BM_TakeBackTransfer12(benchmark::State& state) {
    TransferBook book;
    for (auto _ : state) {
        state.PauseTiming();
        book.registerRecorded();
        state.ResumeTiming();
        if (!book.history.takeBack(book.book.dir).done) state.SkipWithError("not taken back");
    }
}
BENCHMARK(BM_TakeBackTransfer12)->Unit(benchmark::kMillisecond);

void BM_TakeBackTransfer12_Baseline(benchmark::State& state) {
    TransferBook book;
    for (auto _ : state) {
        state.PauseTiming();
        ledger::registerEntry(book.book, kCurrent, book.form);
        state.ResumeTiming();
        book.restoreOriginals();
    }
}
BENCHMARK(BM_TakeBackTransfer12_Baseline)->Unit(benchmark::kMillisecond);

// Registering as a step that can be taken back.
void BM_RecordedTransfer12(benchmark::State& state) {
    TransferBook book;
    for (auto _ : state) {
        book.registerRecorded();
        state.PauseTiming();
        book.history.takeBack(book.book.dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordedTransfer12)->Unit(benchmark::kMillisecond);

// What registering the transfer moves: the account list and both first months read, the
// journal of their bytes, each first month replaced with its line; per account the
// carry-forward: every later month and the balance file read and replaced; each file written
// kept first, the directory synced once, the journal removed, and the kept versions dropped.
void BM_RecordedTransfer12_Baseline(benchmark::State& state) {
    TransferBook book;
    const QByteArray lines[] = {*text::encodeCp932("\"0312パン>銀行\",15,1500\r\n"),
                                *text::encodeCp932("\"0312パン<現金\",16,1500\r\n")};
    const size_t firsts[] = {0, 14};
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.files.read(book.dir.path("口座名.dat")));
        store::Journal journal{kCurrent, {}, {}};
        for (const size_t first : firsts) {
            const QString& path = book.paths[first];
            journal.files.push_back({path.mid(book.dir.prefix.size()), *book.files.read(path)});
            journal.carries.push_back({first == 0 ? "00" : "01", kFirst});
        }
        bench::ChangeTraffic change(book.dir, journal);
        for (int i = 0; i < 2; ++i)
            change.replace(book.paths[firsts[i]], journal.files[i].before.value() + lines[i]);
        for (const size_t first : firsts)
            for (size_t later = first + 1; later < first + 14; ++later)
                change.replace(book.paths[later], *book.files.read(book.paths[later]));
        change.finish();
        state.PauseTiming();
        book.restoreOriginals();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordedTransfer12_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
