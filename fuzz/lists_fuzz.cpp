// The list files and the journal: any bytes under their names are read without harm, and a
// journal that reads at all is written back as the same bytes.
#include "fuzz/fuzz_support.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/budget_file.h"
#include "store/category_file.h"
#include "store/env_file.h"
#include "store/graph_scale_file.h"
#include "store/journal_file.h"
#include "support/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    support::MemoryFileSystem fs;
    const store::DataDir dir{&fs, QStringLiteral("d/")};
    for (const char* name : {"menuna.dat", "口座名.dat", "yosan.d20", "G倍率.dat", "Z00"})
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

    if (const auto journal = store::parseJournal(bytes))
        FUZZ_REQUIRE(store::journalBytes(*journal) == bytes);
    return 0;
}
