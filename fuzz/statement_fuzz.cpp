// The statement reader: any bytes read as a statement without harm, every row it keeps is a
// date and an amount that is not negative, the preview shows every row, and what an import
// books the next import of the same bytes finds booked already.
#include "fuzz/fuzz_support.h"
#include "ledger/import/statement_format.h"
#include "ledger/import/statement_import.h"
#include "ledger/import/statement_table.h"
#include "support/memory_file_system.h"

namespace {

const QDate kToday{2026, 12, 20};
const text::MonthKey kMonth{QStringLiteral("26"), QStringLiteral("12")};

support::MemoryFileSystem book() {
    support::MemoryFileSystem fs;
    QString categories = QStringLiteral("収入,給料\r\n食費,パン,米\r\n");
    for (int n = 3; n <= 14; ++n) categories += QStringLiteral("項目%1\r\n").arg(n);
    categories += QStringLiteral("口座へ移動\r\n口座から移動\r\n");
    fs.put(QStringLiteral("d/menuna.dat"), categories);
    fs.put(QStringLiteral("d/口座名.dat"), QStringLiteral("銀行\r\nカード\r\n"));
    return fs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const auto text = ledger::decodeStatement(bytes, ledger::StatementEncoding::Detect);
    FUZZ_REQUIRE(text.has_value());
    const ledger::StatementReading reading = ledger::readStatement(*text, kToday);
    int line = 0;
    for (const ledger::StatementLine& row : reading.lines) {
        FUZZ_REQUIRE(row.line > line);
        line = row.line;
        FUZZ_REQUIRE(row.amount >= 0);
        FUZZ_REQUIRE(row.kind == ledger::StatementLine::Kind::Skipped || row.date.isValid());
    }

    support::MemoryFileSystem fs = book();
    const ledger::Book into{{&fs, QStringLiteral("d/")}, kMonth};
    const ledger::StatementRequest request{{}, 0, {}};
    const ledger::StatementPlan plan = ledger::planStatement(into, kToday, *text, request);
    FUZZ_REQUIRE(ledger::statementTable(into.dir, plan).size() == plan.rows.size());
    if (!plan.problems.empty() || !ledger::importStatement(into, kMonth, plan)) return 0;
    const ledger::StatementPlan again = ledger::planStatement(into, kToday, *text, request);
    FUZZ_REQUIRE(again.problems.empty());
    FUZZ_REQUIRE(again.count(ledger::PlannedRow::Status::Booked) == 0);
    return 0;
}
