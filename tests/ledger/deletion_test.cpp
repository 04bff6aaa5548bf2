#include "ledger/deletion.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace {

using support::MemoryBook;

class Deleting : public testing::Test {
protected:
    void SetUp() override {
        fake.files.put("口座名.dat", "銀行\r\n");
        fake.files.put("G009603.d20",
                       "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\"0306B\",3,200\r\n"
                       "\"0307C\",3,300\r\n");
    }

    ledger::Deletion remove(int row, const QStringList& cells, const QString& account = "00",
                            const QString& name = "現金") {
        return ledger::deleteEntry(fake.book, {account, name, {"96", "03"}, row, cells});
    }

    // Cash paid 20000 into 銀行 on the 25th: the cash row on top and the bank's matching line.
    void bookTransfer(const QString& bankLines) {
        fake.files.put("G009603.d20", "\"0301繰越\",1, 5000\r\n\"0325振替>銀行\",15,20000\r\n");
        fake.files.put("G019603.d20", bankLines);
        fake.files.put("Z00", "-15000 \r\n");
    }
    const QStringList transferRow{"25振替>銀行", "20000", "15", "", "-15000"};

    MemoryBook fake;
};

TEST_F(Deleting, RowCountsFromTheLastLine) {
    EXPECT_FALSE(remove(2, {"06B", "200", "3", "", " 4500"}).beep);
    EXPECT_EQ(fake.files.text("G009603.d20"),
              "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\"0307C\",3,300\r\n");
    EXPECT_EQ(fake.files.text("Z00"), " 4600 \r\n");
}

TEST_F(Deleting, CarryOverLineMayGo) {
    remove(4, {"01繰越", "", "1", " 5000", " 5000"});
    EXPECT_EQ(fake.files.text("Z00"), "-600 \r\n");
}

TEST_F(Deleting, RowBeyondTheFileRemovesNothing) {
    const QByteArray before = fake.files.files["G009603.d20"];
    remove(9, {"01繰越", "", "1", " 5000", " 5000"});
    EXPECT_EQ(fake.files.files["G009603.d20"], before);
}

TEST_F(Deleting, MissingMonthChangesNoFile) {
    const auto before = fake.files.files;
    const ledger::Deletion d =
        ledger::deleteEntry(fake.book, {"00", "現金", {"96", "02"}, 1, {"dataなし", " "}});
    EXPECT_FALSE(d.beep);
    EXPECT_EQ(fake.files.files, before);
}

TEST_F(Deleting, EmptyMonthFieldBeepsAndDeletesNothing) {
    const auto before = fake.files.files;
    EXPECT_TRUE(ledger::deleteEntry(fake.book, {"00", "現金", {"96", ""}, 1, {}}).beep);
    EXPECT_EQ(fake.files.files, before);
}

TEST_F(Deleting, TransferTakesTheLastMatchingLineOfTheOtherAccount) {
    bookTransfer(
        "\"0301繰越\",1, 0\r\n\"0325振替<現金\",16,20000\r\n\"0325振替<現金\",16,20000\r\n"
        "\"0326振替<現金\",16,20000\r\n\"0325振替<郵便\",16,20000\r\n");
    const ledger::Deletion d = remove(1, transferRow);
    EXPECT_FALSE(d.beep);
    EXPECT_EQ(d.printed, "");
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1, 5000\r\n");
    EXPECT_EQ(fake.files.text("G019603.d20"),
              "\"0301繰越\",1, 0\r\n\"0325振替<現金\",16,20000\r\n"
              "\"0326振替<現金\",16,20000\r\n\"0325振替<郵便\",16,20000\r\n");
    EXPECT_EQ(fake.files.text("Z01"), " 60000 \r\n");
}

TEST_F(Deleting, TransferInFindsTheOutgoingLine) {
    fake.files.put("G009603.d20", "\"0325振替<銀行\",16,300\r\n");
    fake.files.put("G019603.d20", "\"0325振替>現金\",15,300\r\n");
    remove(1, {"25振替<銀行", "", "16", "300", " 300"});
    EXPECT_EQ(fake.files.text("G019603.d20"), "");
}

struct NotFoundCase {
    const char* name;
    const char* bankLines;  // nullptr: no month file
    const char* dayAndItem;
};

void PrintTo(const NotFoundCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterpartMissing : public Deleting, public testing::WithParamInterface<NotFoundCase> {};

TEST_P(CounterpartMissing, ReportsAndKeepsTheOwnDeletion) {
    const NotFoundCase& c = GetParam();
    bookTransfer(c.bankLines ? QString::fromUtf8(c.bankLines) : QString());
    if (!c.bankLines) fake.files.files.remove("G019603.d20");
    const auto bankBefore = fake.files.files.value("G019603.d20");
    QStringList row = transferRow;
    row[0] = QString::fromUtf8(c.dayAndItem);
    const ledger::Deletion d = remove(1, row);
    EXPECT_TRUE(d.beep);
    EXPECT_EQ(d.printed, "口座（先）の削除がうまくできませんでした");
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1, 5000\r\n");
    EXPECT_EQ(fake.files.files.value("G019603.d20"), bankBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Matching, CounterpartMissing,
    testing::Values(NotFoundCase{"OtherAmount", "\"0325振替<現金\",16,19000\r\n", "25振替>銀行"},
                    NotFoundCase{"OtherShownAccount", "\"0325振替<郵便\",16,20000\r\n",
                                 "25振替>銀行"},
                    NotFoundCase{"NoMonthFile", nullptr, "25振替>銀行"},
                    NotFoundCase{"NoSeparator", "\"0325振替<現金\",16,20000\r\n", "25振替銀行"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Deleting, FailingCounterpartPutsTheOwnLineBack) {
    bookTransfer("\"0325振替<現金\",16,20000\r\n");
    const auto before = fake.files.files;
    fake.files.failingWrites.insert("G019603.d20");
    const ledger::Deletion d = remove(1, transferRow);
    EXPECT_TRUE(d.beep);
    EXPECT_TRUE(d.message.contains("G019603.d20"));
    EXPECT_EQ(fake.files.files, before);
}

TEST_F(Deleting, MonthOutsideTheYearChangesNoFile) {
    fake.files.put("G009613.d20", "\"1301A\",3,100\r\n");
    const auto before = fake.files.files;
    const ledger::Deletion d =
        ledger::deleteEntry(fake.book, {"00", "現金", {"96", "13"}, 1, {"01A", "100", "3"}});
    EXPECT_EQ(d.message, "月は01から12までです");
    EXPECT_EQ(fake.files.files, before);
}

}  // namespace
