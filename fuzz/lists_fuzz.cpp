// The list files and the journal: any bytes under their names are read without harm, and a
// journal or a list of recurring entries that reads at all is written back as it reads.
#include "fuzz/fuzz_support.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/budget_file.h"
#include "store/category_file.h"
#include "store/env_file.h"
#include "store/graph_scale_file.h"
#include "store/journal_file.h"
#include "store/recurring_file.h"
#include "support/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    support::MemoryFileSystem fs;
    const store::DataDir dir{&fs, QStringLiteral("d/")};
    for (const char* name :
         {"menuna.dat", "口座名.dat", "yosan.d20", "G倍率.dat", "Z00", "定期.dat"})
        fs.files[dir.path(QString::fromUtf8(name))] = bytes;
    fs.files[QStringLiteral("mozu.env")] = bytes;

    (void)store::readAccountNames(dir);
    if (const auto lines = store::readCategoryLines(dir)) {
        (void)store::categoryNames(*lines);
        for (const QString& line : *lines) (void)store::categoryItems(line);
    }
    if (const auto budgets = store::readBudgets(dir))
        (void)store::budgetFileText(QStringList{"a", "b"}, budgets->join(u'\n'));
    (void)store::readGraphScale(dir);
    (void)store::readBalance(dir, "00");
    (void)store::readDataDirPrefix(fs, QStringLiteral("mozu.env"));

    // The recurring entries as written read back as the same lines.
    if (const store::RecurringRead read = store::readRecurring(dir); read.status) {
        const QString written = store::recurringLines(read.entries);
        fs.files[store::recurringFilePath(dir)] = text::encodeCp932(written).value_or("");
        const store::RecurringRead again = store::readRecurring(dir);
        FUZZ_REQUIRE(again.status && store::recurringLines(again.entries) == written);
    }

    if (const auto journal = store::parseJournal(bytes))
        FUZZ_REQUIRE(store::journalBytes(*journal) == bytes);
    return 0;
}
