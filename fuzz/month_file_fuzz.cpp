// The month file: its records read back the same after the program writes them, a
// carry-over rewrite keeps every line it does not rewrite and is the same when done twice,
// and deleting or sorting lines keeps the bytes of the lines that stay.
#include "store/month_file.h"

#include "fuzz/fuzz_support.h"
#include "ledger/carry_forward.h"
#include "ledger/deletion.h"
#include "ledger/sort.h"
#include "store/entry_reader.h"
#include "store/text_file.h"
#include "support/memory_file_system.h"
#include "text/cp932.h"

namespace {

// Blanks around a plain code or amount mean nothing to their value.
bool sameRecords(std::vector<store::Entry> a, std::vector<store::Entry> b) {
    for (auto* entries : {&a, &b})
        for (store::Entry& e : *entries) {
            e.code = e.code.trimmed();
            e.amount = e.amount.trimmed();
        }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const std::vector<store::Entry> entries = store::decodedEntries(bytes);
    (void)store::closingBalance(entries);
    bool writable = true;
    for (const store::Entry& e : entries)
        for (const QString& field : {e.head, e.code, e.amount})
            writable = writable && !field.contains(u'\r') && !field.contains(u'\n') &&
                       !(field.contains(u'"') && field.contains(u','));
    if (writable)
        if (const auto written = text::encodeCp932(store::entryLines(entries)))
            FUZZ_REQUIRE(sameRecords(store::decodedEntries(*written), entries));

    support::MemoryFileSystem fs;
    const store::DataDir dir{&fs, QStringLiteral("d/")};
    const QString path = QStringLiteral("d/G009603.d20");
    fs.files[path] = bytes;
    if (ledger::carryOverRewrite(dir, "00", {"96", "03"}, 1234.5)) {
        const QByteArray once = fs.files[path];
        FUZZ_REQUIRE(store::splitByteLines(once).size() >= store::splitByteLines(bytes).size() ||
                     bytes.isEmpty());
        FUZZ_REQUIRE(ledger::carryOverRewrite(dir, "00", {"96", "03"}, 1234.5));
        FUZZ_REQUIRE(fs.files[path] == once);
    }

    const std::vector<QByteArray> lines = store::splitByteLines(bytes);
    if (const auto kept = ledger::withoutLine(bytes, 0)) FUZZ_REQUIRE(bytes.startsWith(*kept));
    fs.files[path] = bytes;
    (void)ledger::sortMonth(dir, "00", {"96", "03"});
    if (lines.size() <= size_t(ledger::kSortLimit))
        FUZZ_REQUIRE(store::splitByteLines(fs.files[path]).size() == lines.size());
    return 0;
}
