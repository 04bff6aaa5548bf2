/*
 * Follows recurring entries from their list file to the ledger: lines are read and written, due
 * months worked out, and the bookings made with their carry-overs. Each entry notes the last month
 * booked, and that note is what keeps a month from being booked twice. The form checks guard what
 * enters the list, and the booking tests run on a small consistent book of two accounts. Booking
 * is one step: it writes everything or nothing, and the undo history can take it back whole.
 */
#include <gtest/gtest.h>

#include "ledger/change/undo_history.h"
#include "ledger/recurring/recurring_booking.h"
#include "ledger/recurring/recurring_list.h"
#include "store/recurring_file.h"
#include "support/memory_file_system.h"

namespace {

using store::RecurringEntry;

// Year and month as two-digit texts, December 2026. The form checks use it as the default first
// month, and the booking tests open the book on it.
const text::MonthKey kDecember{"26", "12"};

QString categories() {
    QString text = QStringLiteral("収入,給料\r\n");
    for (int code = 2; code <= 14; ++code) text += QStringLiteral("項目%1\r\n").arg(code);
    return text + QStringLiteral("口座へ移動\r\n口座から移動\r\n");
}

RecurringEntry rent() {
    // In order: day, category, item, price, account, other account, first month, last month and
    // last booked month. No other account marks it as plain spending, and no last month means it
    // goes on without end.
    return {25, 4, QStringLiteral("家賃"), 80000, 0, {}, {"26", "10"}, {}, {}};
}

// A day no month of the year lacks and a day several months lack, both from cash to 銀行.
RecurringEntry savings() {
    // Moves 10000 from account 0 to account 1. November has no 31st, so the first booking falls on
    // the 30th.
    return {31, 15, QStringLiteral("積立"), 10000, 0, 1, {"26", "11"}, {}, {}};
}

TEST(RecurringFile, LinesReadBackAsTheEntries) {
    support::MemoryDataDir data;
    RecurringEntry ended = rent();
    // The comma lies inside the quotes of the written line, so it must not split the item into two
    // fields.
    ended.item = QStringLiteral("保険, 年払い");
    ended.last = text::MonthKey{"27", "03"};
    ended.booked = text::MonthKey{"26", "11"};
    const std::vector<RecurringEntry> entries{rent(), savings(), ended};
    data.fs.put(data.dir.path("定期.dat"), store::recurringLines(entries));
    // Nine fields a line, accounts padded to two digits and months as YYMM. Absent values stay as
    // empty fields, which keeps the later ones in place.
    EXPECT_EQ(data.fs.text(data.dir.path("定期.dat")),
              QStringLiteral("25,4,\"家賃\",80000,00,,2610,,\r\n"
                             "31,15,\"積立\",10000,00,01,2611,,\r\n"
                             "25,4,\"保険, 年払い\",80000,00,,2610,2703,2611\r\n"));
    const store::RecurringRead read = store::readRecurring(data.dir);
    EXPECT_TRUE(read.status);
    EXPECT_EQ(read.entries, entries);
}

TEST(RecurringFile, MissingIsEmptyAndABadLineIsNamed) {
    support::MemoryDataDir data;
    // A list not yet created counts as an empty list, not as an error.
    EXPECT_TRUE(store::readRecurring(data.dir).status);
    EXPECT_TRUE(store::readRecurring(data.dir).entries.empty());
    // One fault a line: month 13, a tenth field, a day that is no number, too few fields, day 32,
    // category 17, a quote in the middle of a field, a price that is not a number, and account 33.
    for (const char* bad : {"25,4,\"家賃\",80000,00,,2613,,", "25,4,\"家賃\",80000,00,,2610,,,",
                            "x,4,\"家賃\",80000,00,,2610,,", "25,4,\"家賃\",80000,00,,2610",
                            "32,4,\"家賃\",80000,00,,2610,,", "25,17,\"家賃\",80000,00,,2610,,",
                            "25,4,家\"賃,80000,00,,2610,,", "25,4,\"家賃\",nan,00,,2610,,",
                            "25,15,\"積立\",80000,00,33,2610,,"}) {
        // The sound first line shows that the message counts lines from 1 and names the bad one.
        data.fs.put(data.dir.path("定期.dat"),
                    QStringLiteral("25,4,\"家賃\",80000,00,,2610,,\r\n") + QString::fromUtf8(bad));
        const store::RecurringRead read = store::readRecurring(data.dir);
        EXPECT_EQ(read.status.message, QStringLiteral("定期.datの2行目が読めません")) << bad;
    }
}

// Due months start at the first month or the one after the last booked, whichever is later, and
// stop at the last month or at today. A day beyond the month's end is moved to its last day: the
// 31st is due on 28 February 2027, but on 29 February in 2028.
TEST(DueBookings, EveryMonthNotBookedWhoseDayHasCome) {
    RecurringEntry booked = rent();
    booked.booked = text::MonthKey{"26", "11"};
    RecurringEntry ended = rent();
    ended.last = text::MonthKey{"26", "11"};
    RecurringEntry movedLater = rent();  // its first month moved past what was booked
    movedLater.first = {"26", "12"};
    movedLater.booked = text::MonthKey{"26", "10"};
    RecurringEntry leapDay = savings();
    leapDay.first = {"28", "02"};
    const struct {
        const char* name;
        RecurringEntry entry;
        QDate today;
        QStringList due;  // yymmdd
    } cases[] = {
        {"three months, the day not yet come in this one",
         rent(),
         {2026, 12, 20},
         {"261025", "261125"}},
        {"three months, the day come", rent(), {2026, 12, 25}, {"261025", "261125", "261225"}},
        {"booked up to last month", booked, {2026, 12, 26}, {"261225"}},
        {"ended last month", ended, {2026, 12, 26}, {"261025", "261125"}},
        {"first month moved after the booked one", movedLater, {2026, 12, 25}, {"261225"}},
        {"the 31st on the last day of a short month",
         savings(),
         {2027, 2, 28},
         {"261130", "261231", "270131", "270228"}},
        {"the 31st not yet on the 27th of February",
         savings(),
         {2027, 2, 27},
         {"261130", "261231", "270131"}},
        {"February of a leap year", leapDay, {2028, 2, 29}, {"280229"}},
        {"before its first month", rent(), {2026, 9, 30}, {}},
    };
    for (const auto& c : cases) {
        QStringList due;
        // Month key and day are joined as text, "2610" and 25 giving "261025". The day gets no
        // leading zero, so expected days here need two digits.
        for (const ledger::DueBooking& b : ledger::dueBookings({c.entry}, c.today))
            due.append(b.month.key() + QString::number(b.day));
        EXPECT_EQ(due, c.due) << c.name;
    }
}

TEST(RecurringForm, CheckedAsRegisteringChecksAnEntry) {
    support::MemoryDataDir data;
    data.fs.put(data.dir.path("口座名.dat"), "銀行\r\n\r\n");
    data.fs.put(data.dir.path("menuna.dat"), categories());
    // Exercises the lenient inputs: full-width digits, a category and an account given by name, a
    // price of 40000 * 2 = 80000, and an empty first month that becomes December 2026.
    const ledger::RecurringForm good{"２５", "項目4", "家賃", "40000*2", "現金", "", "", "2703"};
    const auto checked = ledger::checkRecurring(data.dir, good, kDecember);
    ASSERT_TRUE(checked.entry) << checked.problem.toStdString();
    RecurringEntry expected = rent();
    expected.first = kDecember;
    expected.last = text::MonthKey{"27", "03"};
    EXPECT_EQ(*checked.entry, expected);

    // Changes one field of a copy of the good form, so the problem returned comes from that field
    // alone.
    const auto with = [&](auto change) {
        ledger::RecurringForm form = good;
        change(form);
        return ledger::checkRecurring(data.dir, form, kDecember).problem;
    };
    const struct {
        const char* name;
        QString problem;
        const char* expected;
    } cases[] = {
        {"day 0", with([](auto& f) { f.day = "0"; }), "日「0」は1から31の数にしてください"},
        {"day 32", with([](auto& f) { f.day = "32"; }), "日「32」は1から31の数にしてください"},
        {"unknown category", with([](auto& f) { f.category = "家"; }),
         "項目「家」がありません（1から16の番号か名前）"},
        {"no item", with([](auto& f) { f.item = ""; }), "品目がありません"},
        {"quote in the item", with([](auto& f) { f.item = "\"家賃"; }), "「\"」は使えない文字です"},
        {"unread price", with([](auto& f) { f.price = "80,000"; }),
         "値段の「,000」は読めませんでした"},
        {"unknown account", with([](auto& f) { f.account = "郵便"; }), "口座「郵便」がありません"},
        {"other account without a transfer", with([](auto& f) { f.other = "銀行"; }),
         "相手の口座は振替（項目15、16）にだけ指定します"},
        {"transfer without other account", with([](auto& f) { f.category = "15"; }),
         "振替には相手の口座を指定してください"},
        {"transfer to an empty line", with([](auto& f) {
             f.category = "15";
             f.other = "2";
         }),
         "口座「2」がありません"},
        {"transfer to itself", with([](auto& f) {
             // "0" is the number of cash, the account the good form already names, so both sides
             // of the transfer would be the same.
             f.category = "15";
             f.other = "0";
         }),
         "同じ口座の間では振替できません"},
        {"bad first month", with([](auto& f) { f.first = "2613"; }),
         "年月「2613」が読めません（YYMM、例: 2612）"},
        {"last before first", with([](auto& f) { f.last = "2611"; }),
         "最後の月が最初の月より前です"},
    };
    // In the last case the first month is still empty and stands for 2612, which is why 2611 comes
    // too early.
    for (const auto& c : cases) EXPECT_EQ(c.problem, QString::fromUtf8(c.expected)) << c.name;
}

// Cash with October to December, 銀行 with December only; the carry-over lines agree.
class RecurringBooking : public testing::Test {
protected:
    void SetUp() override {
        put("口座名.dat", "銀行\r\n");
        put("menuna.dat", categories());
        // The name holds the account in two digits and then YYMM: account 00, October 2026. Each
        // month opens with its carry-over, and November's 300000 - 500 gives December's 299500.
        put("G002610.d20", "\"1001繰越\",1, 300000\r\n");
        put("G002611.d20", "\"1101繰越\",1, 300000\r\n\"1105パン\",2,500\r\n");
        put("G002612.d20", "\"1201繰越\",1, 299500\r\n");
        // Z00 holds the account's current balance and has to agree with its last month.
        put("Z00", " 299500 \r\n");
        put("G012612.d20", "\"1201繰越\",1, 0\r\n");
        put("Z01", " 0 \r\n");
        put("定期.dat", store::recurringLines({rent(), savings()}));
    }
    void put(const char* name, const QString& content) {
        data.fs.put(data.dir.path(QString::fromUtf8(name)), content);
    }
    QString text(const char* name) { return data.fs.text(data.dir.path(QString::fromUtf8(name))); }
    ledger::Book book() { return {data.dir, kDecember}; }

    support::MemoryDataDir data;
};

TEST_F(RecurringBooking, DueMonthsBookedWithTransfersAndCarriesOnce) {
    // On 20 December the rent of the 25th has not come yet, so December stays unbooked.
    const ledger::RecurringRun run = ledger::bookDue(book(), {2026, 12, 20});
    ASSERT_TRUE(run.status) << run.status.message.toStdString();
    EXPECT_EQ(run.booked, 3);  // rent in October and November, savings on November 30
    EXPECT_EQ(text("G002610.d20"), QStringLiteral("\"1001繰越\",1, 300000\r\n"
                                                  "\"1025家賃\",4, 80000\r\n"));
    // October's rent lowers the carry-over to 300000 - 80000 = 220000. The transfer is written as
    // a pair: code 15 naming the target here, code 16 naming the source in the other account.
    EXPECT_EQ(text("G002611.d20"), QStringLiteral("\"1101繰越\",1, 220000\r\n"
                                                  "\"1105パン\",2,500\r\n"
                                                  "\"1125家賃\",4, 80000\r\n"
                                                  "\"1130積立>銀行\",15, 10000\r\n"));
    // 220000 - 500 - 80000 - 10000 = 129500; the balance in Z00 must follow.
    EXPECT_EQ(text("G002612.d20"), QStringLiteral("\"1201繰越\",1, 129500\r\n"));
    EXPECT_EQ(text("Z00"), QStringLiteral(" 129500 \r\n"));
    // 銀行 had no November: the month opens with its carry-over, and December carries it.
    EXPECT_EQ(text("G012611.d20"), QStringLiteral("\"1101繰越\",1, 0\r\n"
                                                  "\"1130積立<現金\",16, 10000\r\n"));
    EXPECT_EQ(text("G012612.d20"), QStringLiteral("\"1201繰越\",1, 10000\r\n"));
    EXPECT_EQ(text("Z01"), QStringLiteral(" 10000 \r\n"));
    // The last field now says 2611 for both entries, the note that the next run starts from.
    EXPECT_EQ(text("定期.dat"), QStringLiteral("25,4,\"家賃\",80000,00,,2610,,2611\r\n"
                                               "31,15,\"積立\",10000,00,01,2611,,2611\r\n"));

    // Compares every file, so a second run that rewrote even one of them differently would fail.
    const auto booked = data.fs.files;
    const ledger::RecurringRun again = ledger::bookDue(book(), {2026, 12, 24});
    EXPECT_TRUE(again.status);
    EXPECT_EQ(again.booked, 0);
    EXPECT_EQ(data.fs.files, booked);

    // A change of the list books no month again.
    ledger::RecurringTable table = ledger::openRecurringTable(data.dir);
    ASSERT_EQ(table.rows.size(), 2u);
    table.rows[0].cells.price = "85000";
    // With the day moved to the 5th, October and November must stay booked. Saving has to keep the
    // note 2611, so nothing is due on 4 December and just December's rent on the 5th.
    table.rows[0].cells.day = "5";
    EXPECT_TRUE(ledger::saveRecurringTable(data.dir, table.rows, kDecember).done);
    EXPECT_EQ(ledger::bookDue(book(), {2026, 12, 4}).booked, 0);
    EXPECT_EQ(ledger::bookDue(book(), {2026, 12, 5}).booked, 1);
    EXPECT_TRUE(text("G002612.d20").endsWith(QStringLiteral("\"1205家賃\",4, 85000\r\n")));
}

TEST_F(RecurringBooking, OneRefusalBooksNothing) {
    RecurringEntry lost = savings();
    // The rent is still valid and would be due, which makes it visible if part of the bookings
    // were written before the refusal.
    lost.other = 2;  // no such account
    put("定期.dat", store::recurringLines({rent(), lost}));
    const auto before = data.fs.files;
    const ledger::RecurringRun run = ledger::bookDue(book(), {2026, 12, 20});
    EXPECT_FALSE(run.status);
    // The message names the failing booking by date, item, amount and source account; the test
    // leaves open how it goes on.
    EXPECT_TRUE(
        run.status.message.startsWith(QStringLiteral("定期の記入「26/11/30 積立 10000 現金→")))
        << run.status.message.toStdString();
    EXPECT_EQ(data.fs.files, before);
}

// 元に戻す takes the whole booking back, the list's notes included, so it is due again.
TEST_F(RecurringBooking, TakenBackAsOneStep) {
    const auto before = data.fs.files;
    ledger::UndoHistory history;
    // The booking runs inside record(), which passes its result on, so the files it changes form a
    // single step to take back.
    const ledger::RecurringRun run = history.record(QStringLiteral("定期の記入 3 件"), [&] {
        return ledger::bookDue({data.dir, kDecember}, {2026, 12, 20});
    });
    ASSERT_TRUE(run.status);
    const ledger::UndoHistory::Undone undone = history.takeBack(data.dir);
    EXPECT_TRUE(undone.done) << undone.message.toStdString();
    EXPECT_EQ(undone.message, QStringLiteral("定期の記入 3 件を取り消しました"));
    EXPECT_EQ(data.fs.files, before);
    EXPECT_TRUE(history.empty());
}

TEST_F(RecurringBooking, ListEditedByNumber) {
    RecurringEntry water = rent();
    water.item = QStringLiteral("水道");
    EXPECT_TRUE(ledger::addRecurring(data.dir, water));
    // Numbers count from 1: this removes the rent, leaving the savings and the newly appended
    // water entry.
    EXPECT_TRUE(ledger::removeRecurring(data.dir, 1));
    EXPECT_EQ(store::readRecurring(data.dir).entries,
              (std::vector<RecurringEntry>{savings(), water}));
    // Two entries are left, so 3 lies just past the end.
    EXPECT_EQ(ledger::removeRecurring(data.dir, 3).status.message,
              QStringLiteral("定期の記入「3」はありません"));
}

}  // namespace
