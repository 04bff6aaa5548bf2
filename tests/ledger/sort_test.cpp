/*
 * Checks that a month file is put in date order, that equal dates end in one exact order, and that
 * a refused month keeps its bytes. The fixture tests put a file into memory, sort it and read it
 * back from the same map. The line order itself is also compared with a plain exchange sort on
 * random lists.
 */
#include "ledger/sort.h"

#include <gtest/gtest.h>

#include <random>

#include "store/text_file.h"
#include "support/memory_file_system.h"
#include "text/number.h"

namespace {

using support::MemoryFileSystem;

// Days count down from 28 and start again: i = 0 gives 0328, i = 27 gives 0301, i = 28 gives 0328.
// The input is therefore out of order, and 200 lines hold each day at least seven times.
QString monthOf(int lines) {
    QString content;
    for (int i = 0; i < lines; ++i)
        content += QString("\"03%1品\",3,%2\r\n").arg(28 - i % 28, 2, 10, QChar('0')).arg(i);
    return content;
}

class Sorting : public testing::Test {
protected:
    // Account 00 and month 96/03 make the name G009603.d20, which the tests using this helper must
    // write to.
    ledger::SortResult sort() { return ledger::sortMonth(dir, "00", {"96", "03"}); }
    MemoryFileSystem files;
    // With an empty prefix, a plain file name is the key in files.
    store::DataDir dir{&files, {}};
};

TEST_F(Sorting, OrdersByMonthAndDay) {
    // The line for 0310 has no quotes, yet it must be placed by its date and written back
    // unchanged.
    files.put("G009603.d20", "\"0315魚\",3,100\r\n\"0301繰越\",1, 0\r\n0310米,3,50\r\n");
    EXPECT_TRUE(sort().sorted);
    EXPECT_EQ(files.text("G009603.d20"),
              "\"0301繰越\",1, 0\r\n0310米,3,50\r\n\"0315魚\",3,100\r\n");
}

// The exchange procedure moves the second of two equal keys in front of the first here.
TEST_F(Sorting, EqualKeysEndWhereTheExchangeProcedurePutsThem) {
    // The first pass swaps 繰越 with D, then D with C, leaving C, B, 繰越, D. Later passes move
    // smaller keys forward without passing an equal one, so B stays ahead of 繰越.
    files.put("G009603.d20",
              "\"0301繰越\",1, 0\r\n\"0301B\",3,1\r\n\"0303D\",3,2\r\n\"0305C\",3,3\r\n");
    sort();
    EXPECT_EQ(files.text("G009603.d20"),
              "\"0301B\",3,1\r\n\"0301繰越\",1, 0\r\n\"0303D\",3,2\r\n\"0305C\",3,3\r\n");
}

// The procedure exactly as the users' files have always been sorted, as the reference.
QStringList exchangeProcedure(QStringList lines) {
    const auto key = [](const QString& line) { return text::valueOf(line.mid(1, 4)); };
    // Starting j at 0 is what makes the result ascending: the first pass brings the largest key to
    // the front, and each later pass fits its line into the sorted part before it. Starting at i +
    // 1 would sort descending.
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = 0; j < lines.size(); ++j)
            if (key(lines[i]) < key(lines[j])) lines.swapItemsAt(i, j);
    return lines;
}

TEST(SortOrder, MatchesTheExchangeProcedureOnManyEqualKeys) {
    // The fixed seed repeats the same lists on every run. Up to 40 lines share four days, and the
    // number after the date tells lines with equal keys apart.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + int(random() % 40);
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(
                QString("\"03%1-%2\",3,1").arg(1 + random() % 4, 2, 10, QChar('0')).arg(i));
        ASSERT_EQ(ledger::sortedByDate(lines), exchangeProcedure(lines))
            << lines.join(' ').toStdString();
    }
}

TEST_F(Sorting, TwoHundredLinesAreSorted) {
    files.put("G009603.d20", monthOf(200));
    const ledger::SortResult r = sort();
    EXPECT_TRUE(r.sorted);
    const QStringList lines = store::splitLines(files.text("G009603.d20"));
    ASSERT_EQ(lines.size(), 200);
    EXPECT_TRUE(lines.first().startsWith("\"0301"));
    EXPECT_TRUE(lines.last().startsWith("\"0328"));
}

// With the test above this fixes the limit: 200 lines are sorted, 201 are not.
TEST_F(Sorting, MoreThanTwoHundredLinesAreRefused) {
    files.put("G009603.d20", monthOf(201));
    const QByteArray before = files.files["G009603.d20"];
    const ledger::SortResult r = sort();
    EXPECT_FALSE(r.sorted);
    EXPECT_EQ(r.printed, "ﾃﾞｰﾀが200ｵｰﾊﾞｰ");
    EXPECT_EQ(files.files["G009603.d20"], before);
}

TEST_F(Sorting, YearOfOneDigitIsRefused) {
    // The file exists under the name a one-digit year gives, so the refusal cannot come from a
    // missing file.
    files.put("G00603.d20", "\"0315魚\",3,100\r\n\"0301繰越\",1, 0\r\n");
    const auto before = files.files;
    const ledger::SortResult result = ledger::sortMonth(dir, "00", {"6", "03"});
    EXPECT_FALSE(result.sorted);
    EXPECT_FALSE(result.status.ok);
    EXPECT_EQ(files.files, before);
}

TEST_F(Sorting, MissingMonthWritesNothing) {
    EXPECT_FALSE(sort().sorted);
    EXPECT_TRUE(files.files.isEmpty());
}

}  // namespace
