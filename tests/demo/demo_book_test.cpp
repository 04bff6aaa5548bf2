/*
 * Writes the demo book into a data directory in memory and reads it back through the store's own
 * readers, for several values of today. The book has to agree with itself: carry-overs with the
 * closings before them, balance files with the last month, transfers out with transfers in.
 * Further tests hold the budget and the grand totals to their layout, make sure that an existing
 * book is not overwritten, and open the bare template in the category report.
 */
#include "demo/demo_book.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "ledger/reports/category_report.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/budget_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "support/memory_file_system.h"
#include "support/printers.h"
#include "text/number.h"

namespace demo {
namespace {

namespace category = store::category;

const QStringList kAccounts = {"00", "01", "02"};

struct Today {
    const char* name;
    QDate date;
};

class DemoBookTest : public ::testing::TestWithParam<Today> {
protected:
    // Only these two template files are put in place; the names test counts on finding them beside
    // what writeDemoBook adds. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        const QDir demo(QStringLiteral(MOZURA_DEMO_DATA));
        for (const char* name : {"menuna.dat", "口座名.dat"}) {
            QFile file(demo.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            data.file(name) = file.readAll();
        }
    }
    const store::DataDir& dir() const { return data.dir; }
    // A missing file comes back as empty bytes, not as an error.
    QByteArray bytes(const QString& name) { return data.fs.files.value(dir().path(name)); }
    // The keys are full paths; cutting the prefix leaves names that can be compared with the
    // expected list.
    QStringList names() const {
        QStringList names;
        for (const QString& path : data.fs.files.keys()) names << path.mid(dir().prefix.size());
        names.sort();
        return names;
    }

    support::MemoryDataDir data;
};

// Oldest first, ending with today's month: 10 February 2026 gives 2512, 2601, 2602. The order
// matters, because the carry-over check goes from one month to the next.
QStringList threeMonthsTo(const QDate& today) {
    QStringList keys;
    for (int k = 2; k >= 0; --k) keys << today.addMonths(-k).toString(QStringLiteral("yyMM"));
    return keys;
}

TEST_P(DemoBookTest, CarryOversChainTheMonthsUpToTheBalanceFiles) {
    const QDate today = GetParam().date;
    ASSERT_TRUE(writeDemoBook(dir(), today));

    // The names without a month in them; the loop adds nine month files, three for each account,
    // which makes sixteen in all.
    QStringList expected = {"menuna.dat", "yosan.d20",  "Z00",       "Z01",
                            "Z02",        "全合計.dat", "口座名.dat"};
    int transfersOut = 0, transfersIn = 0, salaries = 0, entries = 0;
    for (const QString& account : kAccounts) {
        // Empty for an account's first month, which has no closing before it; set anew for each
        // account so that no closing leaks into the next one.
        std::optional<double> previousClosing;
        for (const QString& key : threeMonthsTo(today)) {
            const QString name = "G" + account + key + ".d20";
            expected << name;
            const std::string where = (account + "/" + key).toStdString();
            const QByteArray raw = bytes(name);
            // Equal counts mean that no line feed stands without its carriage return.
            EXPECT_EQ(raw.count('\n'), raw.count("\r\n")) << where;
            const store::MonthRead read =
                store::readMonthFile(dir(), account, {key.left(2), key.mid(2)});
            ASSERT_TRUE(read.exists) << where;
            const auto lines = store::decodedEntries(read.bytes);
            ASSERT_FALSE(lines.empty()) << where;
            EXPECT_EQ(lines[0].head, key.mid(2) + "01繰越") << where;
            if (previousClosing)
                EXPECT_EQ(text::valueOf(lines[0].amount), *previousClosing) << where;
            else
                EXPECT_GT(text::valueOf(lines[0].amount), 0) << where << " opens with money";
            // Starts at zero because the carry-over line is itself an entry and brings the opening
            // money in. The sum is tested after each line, so an account may not run dry in the
            // middle of a month either.
            double running = 0;
            for (const store::Entry& e : lines) {
                const int code = int(text::valueOf(e.code));
                EXPECT_TRUE(code >= 1 && code <= category::kCount) << where << e.code.toStdString();
                EXPECT_TRUE(e.head.startsWith(key.mid(2))) << where << e.head.toStdString();
                running += e.signedAmount();
                EXPECT_GT(running, 0) << where << " after " << e.head.toStdString();
                // Carry-overs count towards the running sum but not towards the numbers of entries
                // below.
                if (e.isCarryOver()) continue;
                ++entries;
                transfersOut += code == category::kTransferOut;
                transfersIn += code == category::kTransferIn;
                salaries += code == category::kIncome;
            }
            previousClosing = store::closingBalance(lines);
        }
        // By now this is the closing of today's month. Both sides are optional, so a balance that
        // cannot be read fails too.
        EXPECT_EQ(store::readBalance(dir(), account), previousClosing) << account.toStdString();
    }
    expected.sort();
    EXPECT_EQ(names(), expected);
    // The lower bound comes to four entries on average for each of the nine month files.
    EXPECT_GE(entries, 36);
    EXPECT_GE(salaries, 2);
    EXPECT_GE(transfersOut, 2);
    EXPECT_EQ(transfersOut, transfersIn) << "every transfer has its other half";
}

TEST_P(DemoBookTest, BudgetAndAYearOfGrandTotalsBeforeToday) {
    const QDate today = GetParam().date;
    ASSERT_TRUE(writeDemoBook(dir(), today));

    const QStringList names = store::categoryNames(*store::readCategoryLines(dir()));
    const auto budgets = store::readBudgets(dir());
    ASSERT_TRUE(budgets);
    ASSERT_EQ(budgets->size(), category::kCount);
    const QStringList lines = store::splitLines(*store::readText(data.fs, dir().path("yosan.d20")));
    for (int k = 0; k < category::kCount; ++k) {
        // Codes start at 1 and the lists at 0, so line k belongs to code k + 1. Transfers only
        // move money between accounts and have an empty budget, not a zero.
        EXPECT_EQ(lines[k], names[k] + "," + (*budgets)[k]);
        const bool transfer = category::isTransfer(k + 1);
        EXPECT_EQ((*budgets)[k].isEmpty(), transfer) << names[k].toStdString();
    }

    const QByteArray history = bytes("全合計.dat");
    const QList<QByteArray> rows = history.split('\n');
    // The split leaves an empty thirteenth piece after the final line feed.
    ASSERT_EQ(rows.size(), 13) << "twelve lines, each ended by CR LF";
    EXPECT_TRUE(rows.last().isEmpty());
    // Splitting at the line feed leaves the carriage return on the row, so the pattern has to end
    // with it. The amount is a positive whole number without leading zeros.
    const QRegularExpression layout(QStringLiteral(R"(^(\d\d/\d\d/\d\d)   \\ ([1-9]\d*)\r$)"));
    QDate previous;
    for (int i = 0; i < 12; ++i) {
        const auto match = layout.match(QString::fromLatin1(rows[i]));
        ASSERT_TRUE(match.hasMatch()) << rows[i].toStdString();
        // The century is put in front because Qt would place a two-digit year in the 1900s.
        const QDate date = QDate::fromString("20" + match.captured(1), "yyyy/MM/dd");
        EXPECT_TRUE(date.isValid() && date < today) << rows[i].toStdString();
        EXPECT_TRUE(!previous.isValid() || previous < date) << "oldest first";
        previous = date;
    }
}

TEST_P(DemoBookTest, ABookAlreadyThereIsLeftAlone) {
    ASSERT_TRUE(writeDemoBook(dir(), GetParam().date));
    const auto before = data.fs.files;
    EXPECT_FALSE(writeDemoBook(dir(), GetParam().date));
    // A month later the month files would have other names, so the refusal cannot rest on meeting
    // a file of the same name.
    EXPECT_FALSE(writeDemoBook(dir(), GetParam().date.addMonths(1)));
    EXPECT_EQ(data.fs.files, before);
}

// The launcher makes a new book from the template: 項目別 works in it before any budget is set.
TEST(DemoTemplateTest, ANewBookShowsTheCategoriesWithNoBudgetYet) {
    support::MemoryDataDir data;
    const QDir demo(QStringLiteral(MOZURA_DEMO_DATA));
    // Takes the whole template, unlike the fixture above, since this is all that a new book starts
    // with.
    for (const QString& name : demo.entryList(QDir::Files)) {
        QFile file(demo.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        data.fs.files[data.dir.path(name)] = file.readAll();
    }
    const ledger::CategoryReport report =
        ledger::categoryReport(data.dir, {QStringLiteral("26"), QStringLiteral("12")}, {});
    EXPECT_EQ(report.failure, QString()) << report.explanation.toStdString();
    ASSERT_EQ(report.lines.size(), 15);
    EXPECT_TRUE(report.lines.first().startsWith(QStringLiteral("収入"))) << report.lines.first().toStdString();
    // Folding the blanks keeps the check independent of the column widths.
    EXPECT_EQ(report.lines.last().simplified(), QStringLiteral("支出計 0 0"));
}

// Each date strains the calendar in its own way: the first of a month leaves no earlier day in it,
// February reaches back into the old year, and 29 February has no counterpart a year before.
INSTANTIATE_TEST_SUITE_P(Dates, DemoBookTest,
                         ::testing::Values(Today{"MidMonth", QDate(2026, 12, 20)},
                                           Today{"FirstOfTheMonth", QDate(2027, 1, 1)},
                                           Today{"AcrossNewYear", QDate(2026, 2, 10)},
                                           Today{"LeapDay", QDate(2028, 2, 29)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace demo
