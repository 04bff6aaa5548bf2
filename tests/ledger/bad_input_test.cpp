// The inputs that break programs, in every field of the entry form and in every file the
// program reads: each is answered, by a booking or a message, and what is written is whole.
#include <gtest/gtest.h>

#include "ledger/book_check.h"
#include "ledger/change/book_change.h"
#include "ledger/deletion.h"
#include "ledger/entry.h"
#include "ledger/ledger_view.h"
#include "ledger/sort.h"
#include "ledger/startup_files.h"
#include "store/fields.h"
#include "store/text_file.h"
#include "support/cp932_bytes.h"
#include "support/entry_forms.h"
#include "support/memory_file_system.h"
#include "support/printers.h"

namespace {

const text::MonthKey kToday{"96", "03"};

struct BadText {
    const char* name;
    QString text;
};

const BadText kBadTexts[] = {
    {"empty", {}},
    {"very long", QString(20000, QChar(u'あ'))},
    {"NUL inside", QStringLiteral("12") + QChar(0) + QStringLiteral("3")},
    {"no CP932 form", QStringLiteral("é😀")},
    {"quote", QStringLiteral("1\"2")},
    {"comma", QStringLiteral("1,2")},
    {"lone CR", QStringLiteral("1\r2")},
    {"too large for a double", QStringLiteral("1e400")},
    {"negative", QStringLiteral("-3")},
    {"huge exponent", QStringLiteral("1e31")},
};

// The book's month files are whole records line by line and its chains agree.
QString brokenBook(support::MemoryDataDir& d) {
    // The first thing found wrong is returned, and an empty string means a whole book. Files are
    // chosen by the leading G alone, so a G倍率.dat in the book would be checked as a month too.
    for (auto it = d.fs.files.begin(); it != d.fs.files.end(); ++it) {
        if (!it.key().startsWith(QStringLiteral("d/G"))) continue;
        // A comma, quote or line break that got from a form into the line unguarded would change
        // the number of fields and show here.
        for (const QString& line : store::splitLines(text::decodeCp932(it.value())))
            if (store::splitFields(line).size() != 3) return "torn line in " + it.key();
    }
    // Whole lines can still carry wrong sums, so the chains are checked as well; the summary is
    // empty when they agree.
    const ledger::BookCheck check = ledger::checkBook(d.dir, kToday);
    if (!check.status) return check.status.message;
    return ledger::checkSummary(check);
}

// The chain must agree before the test, or brokenBook would blame the booking: 100 - 40 = 60 opens
// March, and 60 - 10 = 50 is Z00.
void smallBook(support::MemoryDataDir& d) {
    d.fs.put("d/口座名.dat", "銀行\r\n");
    d.fs.put("d/G009602.d20", "\"0201繰越\",1, 100\r\n\"0210a\",3,40\r\n");
    d.fs.put("d/G009603.d20", "\"0301繰越\",1, 60\r\n\"0310b\",3,10\r\n");
    d.fs.put("d/Z00", " 50 \r\n");
    d.fs.put("d/G019603.d20", "\"0301繰越\",1, 0\r\n");
    d.fs.put("d/Z01", " 0 \r\n");
}

// Dated in February, a month before kToday, so a booking must also bring March's first line and
// the balance into agreement. The tests below each change fields of this otherwise good form.
ledger::EntryForm transfer() {
    return support::transferForm({"96", "02"}, "12", "500");
}

TEST(BadInput, EveryEntryFieldIsAnsweredAndTheBookStaysWhole) {
    const struct {
        const char* name;
        // A pointer to member lets one loop spoil a single field at a time while the others stay
        // good.
        QString ledger::EntryForm::*field;
    } kFields[] = {
        {"year", &ledger::EntryForm::year},
        {"month", &ledger::EntryForm::month},
        {"day", &ledger::EntryForm::day},
        {"item", &ledger::EntryForm::item},
        {"code", &ledger::EntryForm::code},
        {"price", &ledger::EntryForm::price},
        {"other account", &ledger::EntryForm::otherName},
    };
    int tried = 0;
    int unclean = 0;
    for (const auto& field : kFields) {
        for (const BadText& bad : kBadTexts) {
            SCOPED_TRACE(std::string(field.name) + ": " + bad.name);
            // A new book for each pair, so that no case sees what an earlier one booked.
            support::MemoryDataDir d;
            smallBook(d);
            const auto before = d.fs.files;
            ledger::EntryForm form = transfer();
            form.*field.field = bad.text;
            const ledger::Registration r = ledger::registerEntry({d.dir, kToday}, kToday, form);
            // Compares the whole disk, so a refusal that left a stray file behind counts as a
            // change, and a booking accepted without any change is caught too.
            const bool changed = d.fs.files != before;
            const QString broken = brokenBook(d);
            // A failure here does not end the loop, so the 7 fields times 10 texts are still tried
            // and counted, 70 in all.
            EXPECT_EQ(broken, QString());
            // A refusal says why and changes nothing.
            const bool clean = broken.isEmpty() && (r.beep ? !changed : changed) &&
                               (!r.beep || !r.message.isEmpty());
            EXPECT_TRUE(clean) << "beep " << r.beep << ", message " << r.message.toStdString();
            ++tried;
            unclean += !clean;
        }
    }
    std::printf("[ bad input ] entry fields: %d tried, %d not answered cleanly\n", tried, unclean);
}

TEST(BadInput, EveryFileIsReadWithoutHarm) {
    const struct {
        const char* name;
        // The NUL bytes below are given with their length, 6; without it the array would end at
        // the first NUL and be empty.
        QByteArray bytes;
    } kBadFiles[] = {
        {"empty", {}},
        {"one long line", QByteArray(300000, 'x')},
        {"NUL bytes", QByteArray("\0\0,\0\r\n", 6)},
        // A lead byte before a line break, bytes no character has, a lead byte at the end.
        {"invalid CP932", "\x82\r\n\xff\xfe\x81\r\n"},
        {"quote", "\"\r\n"},
        {"comma", ",\r\n"},
        {"lone CR", support::cp932("\"0301繰越\",1, 60\r\"0310b\",3,10\r")},
        {"no final line end", support::cp932("\"0301繰越\",1, 60\r\n\"0310b\",3,10")},
        {"too large for a double", "1e400\r\n"},
        {"negative", "-3\r\n"},
    };
    const char* kNames[] = {"G009603.d20", "Z00",       "口座名.dat", "menuna.dat",
                            "yosan.d20",   "G倍率.dat", "mozura.jnl"};
    int tried = 0;
    int unclean = 0;
    for (const char* name : kNames) {
        for (const auto& bad : kBadFiles) {
            SCOPED_TRACE(std::string(name) + ": " + bad.name);
            support::MemoryDataDir d;
            smallBook(d);
            d.file(name) = bad.bytes;
            const ledger::Book book{d.dir, kToday};
            // Recovery comes first and its status is kept, since a bad journal has to be reported
            // here and again by the booking. The four calls after it only have to return.
            const store::Status recovered = ledger::recoverBook(d.dir);
            (void)ledger::openCashBalance(d.dir);
            (void)ledger::startNewMonth(d.dir, kToday);
            (void)ledger::checkBook(d.dir, kToday);
            (void)ledger::loadLedger(d.dir, "00", kToday);
            // Turned into an expense of March, the month of G009603.d20, so that the booked line
            // can be looked for at the end of that file.
            ledger::EntryForm expense = transfer();
            expense.code = "3";
            expense.month = "03";
            const ledger::Registration r = ledger::registerEntry(book, kToday, expense);
            // Whatever the program wrote reads as whole records, whatever stood before it; a
            // journal it cannot read is reported and blocks every change over it.
            QString wrong;
            // Read right after the booking, because the deletion and the sort below may remove or
            // move the booked line.
            const QStringList lines = store::splitLines(text::decodeCp932(d.file("G009603.d20")));
            // For a file without a final line end this also demands that the booking start a line
            // of its own.
            if (!r.beep && (lines.isEmpty() || lines.last() != u"\"0312振替\",3,500"))
                wrong = "booked line not whole";
            (void)ledger::deleteEntry(book, 0, kToday, 0);
            (void)ledger::sortMonth(d.dir, "00", kToday);
            // A G009603.d20 that was bad from the start may hold lines without three fields, so in
            // that case only the booked last line is judged, by the check above.
            for (const QString& line : lines)
                if (name != std::string("G009603.d20") && store::splitFields(line).size() != 3)
                    wrong = "torn line";
            // Holds for each of the ten contents, the empty one included.
            if (name == std::string("mozura.jnl") && recovered) wrong = "journal taken";
            if (!recovered && r.message.isEmpty()) wrong = "journal not reported";
            EXPECT_EQ(wrong, QString());
            ++tried;
            unclean += !wrong.isEmpty();
        }
    }
    std::printf("[ bad input ] files: %d tried, %d not answered cleanly\n", tried, unclean);
}

}  // namespace
