#include "cli_support.h"

namespace {

// Recurring entries added, listed, run ahead dry, run twice and one removed, on the golden book
// (cash since November, 銀行 and カード in December). tests/data/cli_recurring/ holds what the
// commands print, each after its command line, and the bytes of every file they change.
TEST(CliRecurring, BookedOnceAsTheDialogWould) {
    const std::vector<std::vector<std::string>> commands{
        {"recurring", "add", "--first", "2610", "25", "住居費", "家賃", "80000"},
        {"recurring", "add", "--to", "銀行", "--first", "2611", "31", "口座へ移動", "積立",
         "10000"},
        {"recurring", "add", "--account", "カード", "--last", "2703", "20", "通信費", "電話",
         "3000"},
        {"recurring", "list"},
        {"recurring", "run", "--dry-run"},
        {"recurring", "run"},
        {"recurring", "run"},
        {"recurring", "remove", "2"},
        {"recurring", "list"},
    };
    support::CliBook book;
    const auto before = book.files();
    QString transcript;
    for (const auto& arguments : commands) {
        const support::CliRun run = book.run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::string line = "$ mozura-cli";
        for (const std::string& argument : arguments) line += ' ' + argument;
        transcript += QString::fromStdString(line + '\n' + run.out);
    }
    EXPECT_EQ(transcript, QString::fromUtf8(support::goldenBytes(QStringLiteral("cli_recurring"),
                                                                 QStringLiteral("stdout"))));

    auto expected = before;
    const QDir changes(support::goldenPath(QStringLiteral("cli_recurring")));
    for (const QString& name : changes.entryList(QDir::Files))
        if (name != u"stdout")
            expected[name] = support::goldenBytes(QStringLiteral("cli_recurring"), name);
    const auto after = book.files();
    EXPECT_EQ(after.keys(), expected.keys());
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        EXPECT_EQ(support::firstDifference(after.value(file.key()), file.value()), QString())
            << file.key().toStdString();
}

}  // namespace
