/*
 * Runs whole command lines in-process on a fresh copy of a golden book that crosses from 1999 to
 * 2000. A case gives the arguments and what must come of them; the one test body takes the book's
 * bytes, runs the command, compares status, error text, standard output and written files with the
 * case, and last compares the book with its earlier bytes. Exports go to a second directory, so
 * that a written file cannot pass for a change to the book.
 */
#include "cli_support.h"

namespace {

// A book over 99 to 00 with gaps: cash from 9911 without 0001 and 0003, the bank (銀行) from
// 9912 with a transfer each way, the card (カード) from 0001 without 0002, and a code 17.
struct YearsBook {
    support::TempDataDir dir;
    support::TempDataDir outside;  // where exports go, apart from the book
    store::PosixFileSystem fs;

    // EXPECT rather than ASSERT, since ASSERT returns a value and a constructor cannot; after a
    // failed copy the test still runs.
    YearsBook() { EXPECT_TRUE(support::copyGoldenBook(QStringLiteral("years"), dir.prefix())); }
    support::CliRun run(std::vector<std::string> arguments) {
        // The arguments are this call's own copy, so the case keeps its "@entries.csv" while the
        // command gets the full path of entries.csv in the outside directory.
        for (std::string& argument : arguments)
            if (argument.starts_with('@'))
                argument = outside.path(QString::fromStdString(argument.substr(1))).toStdString();
        arguments.insert(arguments.begin(), {"--data", dir.prefix().toStdString()});
        return support::runCli(arguments, fs);
    }
};

// tests/data/years_<name>/ holds the expected standard output ("stdout") and every file the
// command writes ("@name" in the arguments is that file, outside the book).
struct YearsCase {
    const char* label;
    const char* name;  // empty: nothing printed
    std::vector<std::string> arguments;
    int status;
    // A part of the expected error output; empty demands that there is none.
    const char* error = "";
};

void PrintTo(const YearsCase& c, std::ostream* os) {
    *os << c.label;
}

class CliYears : public testing::TestWithParam<YearsCase> {};

TEST_P(CliYears, PrintsAndWritesExactlyAndLeavesTheBook) {
    const YearsCase& c = GetParam();
    YearsBook book;
    const auto before = support::filesOf(book.dir.prefix());

    const support::CliRun run = book.run(c.arguments);

    const QString caseName = QStringLiteral("years_") + QString::fromUtf8(c.name);
    EXPECT_EQ(run.status, c.status);
    // Only a fragment is looked for, so the rest of a message may be reworded without touching the
    // cases.
    if (*c.error == '\0')
        EXPECT_EQ(run.err, "");
    else
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    if (*c.name == '\0') {
        EXPECT_EQ(run.out, "");
    } else {
        const QDir expected(support::goldenPath(caseName));
        // The golden directory decides what is compared. A file it holds that the command did not
        // write is compared as "(none)", which shows up as a difference.
        for (const QString& name : expected.entryList(QDir::Files)) {
            const QByteArray actual = name == u"stdout"
                                          ? QByteArray::fromStdString(run.out)
                                          : book.outside.read(name).value_or(QByteArray("(none)"));
            EXPECT_EQ(support::goldenDifference(actual, caseName, name), QString());
        }
    }
    // The maps hold names and bytes, so an added or removed file fails here as well as a changed
    // one.
    EXPECT_EQ(support::filesOf(book.dir.prefix()), before);
}

// Months are ordered by century, not by their digits: 9911 to 0003 runs forward from November 1999
// to March 2000, and 0003 to 9911 is the reversed range. A range in the wrong order ends with
// status 1, a month that cannot be read with status 2.
INSTANTIATE_TEST_SUITE_P(
    History, CliYears,
    testing::Values(
        YearsCase{"AcrossTheCenturyWithGaps", "history", {"history", "9911", "0003"}, 0},
        // Cash and the card come into the range from files before it.
        YearsCase{"CarriedIntoTheRange", "history_carried", {"history", "0003", "0004"}, 0},
        YearsCase{"BeforeEveryFile", "history_before", {"history", "9801", "9802"}, 0},
        YearsCase{
            "AlignedTable", "history_table", {"history", "9912", "0002", "--format", "table"}, 0},
        YearsCase{"Json", "history_json", {"history", "9912", "0002", "--format", "json"}, 0},
        YearsCase{"Reversed", "", {"history", "0003", "9911"}, 1, "範囲指定が間違っています"},
        YearsCase{"BadMonth", "", {"history", "9911", "0013"}, 2, "年月「0013」が読めません"}),
    [](const auto& info) { return std::string(info.param.label); });

// Two digits stand for the years 1990 to 2089, so 1989 has no name of its own: its 89 means 2089.
INSTANTIATE_TEST_SUITE_P(
    Annual, CliYears,
    testing::Values(YearsCase{"TabSeparated", "annual_2000", {"annual", "2000"}, 0},
                    YearsCase{"Csv", "annual_1999_csv", {"annual", "1999", "--format", "csv"}, 0},
                    YearsCase{"YearTheBookCannotName", "", {"annual", "1989"}, 1, "1990から2089"},
                    YearsCase{
                        "UnknownFormat", "", {"annual", "2000", "--format", "xml"}, 2, "--format"}),
    [](const auto& info) { return std::string(info.param.label); });

// An export takes no month or both ends of a range; one month alone is refused as a wrong command
// line.
INSTANTIATE_TEST_SUITE_P(
    ExportCsv, CliYears,
    testing::Values(
        YearsCase{"EveryMonthUtf8", "export_all", {"export", "csv", "--out", "@entries.csv"}, 0},
        YearsCase{"RangeInCp932",
                  "export_range_cp932",
                  {"export", "csv", "9912", "0001", "--out", "@entries.csv", "--encoding", "cp932"},
                  0},
        YearsCase{
            "OneMonthOnly", "", {"export", "csv", "9912", "--out", "@entries.csv"}, 2, "FROM TO"},
        YearsCase{"NoFile", "", {"export", "csv"}, 2, "--out"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
