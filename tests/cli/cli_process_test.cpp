#include <QCoreApplication>
#include <QProcess>

#include "cli_support.h"
#include "store/directory_lock.h"
#include "text/byte_width.h"

namespace {

struct ProcessRun {
    int status = -1;
    QString out;
    QString err;
};

ProcessRun runProgram(const QStringList& arguments, const QString& directory) {
    QProcess process;
    process.setWorkingDirectory(directory);
    process.start(QStringLiteral(MOZURA_CLI), arguments);
    if (!process.waitForFinished(10000)) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The built program: help for the tool and for every command, Japanese errors with a
// status that is not 0, and the data directory of "mozu.env" in the working directory.
TEST(CliProgram, HelpForEveryCommand) {
    for (const QStringList& arguments : {QStringList{"--help"},
                                         {"show", "--help"},
                                         {"add", "--help"},
                                         {"delete", "--help"},
                                         {"sort", "--help"},
                                         {"import", "csv", "--help"}}) {
        const ProcessRun run = runProgram(arguments, QDir::tempPath());
        EXPECT_EQ(run.status, 0) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("使い方: mozura-cli")))
            << run.out.toStdString();
    }
}

// Japanese names take two places a character: every description in the help starts at the
// same place on the terminal, however many bytes the name before it has.
TEST(CliProgram, HelpDescriptionsLineUpOnTheTerminal) {
    for (const QStringList& arguments : {QStringList{"--help"},
                                         {"add", "--help"},
                                         {"report", "--help"},
                                         {"search", "--help"},
                                         {"recurring", "add", "--help"},
                                         {"import", "csv", "--help"}}) {
        const ProcessRun run = runProgram(arguments, QDir::tempPath());
        bool inList = false;
        bool nameAlone = false;
        int described = 0;
        for (const QString& line : run.out.split(u'\n')) {
            if (line.endsWith(u':')) inList = true;
            if (!inList || !line.startsWith(QStringLiteral("  ")) || line.endsWith(u':')) continue;
            // The description 30 places in, past a blank; a name that fills the column
            // has it on the next line.
            const QString name = text::leftBytes(line, 30);
            EXPECT_EQ(text::byteWidth(name), 30) << line.toStdString();
            EXPECT_FALSE(nameAlone && !name.trimmed().isEmpty()) << line.toStdString();
            nameAlone = !name.endsWith(u' ');
            if (nameAlone) continue;
            EXPECT_NE(line.mid(name.size(), 1), QStringLiteral(" ")) << line.toStdString();
            ++described;
        }
        EXPECT_GT(described, 2) << arguments.join(u' ').toStdString();
    }
}

TEST(CliProgram, ErrorsInJapaneseWithStatus) {
    const ProcessRun unknown = runProgram({"kakeibo"}, QDir::tempPath());
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("コマンド「kakeibo」はありません")))
        << unknown.err.toStdString();
    EXPECT_TRUE(unknown.out.isEmpty());
}

TEST(CliProgram, ReadsTheDataDirectoryFromTheEnvironmentFile) {
    support::TempDataDir work;
    ASSERT_TRUE(QDir(work.prefix()).mkdir(QStringLiteral("book")));
    ASSERT_TRUE(support::copyGoldenBook(QStringLiteral("cli_book"), work.path("book/")));
    work.write(QStringLiteral("mozu.env"), "\"book/\"\r\n");

    const ProcessRun run = runProgram({"show", "銀行", "2611"}, work.prefix());

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8(support::goldenBytes(QStringLiteral("cli_show_no_month"),
                                                              QStringLiteral("stdout"))));
}

// While the program holds the data directory, a change is refused and nothing is written.
TEST(CliProgram, RefusesABookThatTheProgramHasOpen) {
    support::CliBook book;
    const auto before = book.files();
    const store::DirectoryLock program(book.dir.prefix());
    ASSERT_TRUE(program.acquired());

    const ProcessRun run = runProgram(
        {"--data", book.dir.prefix(), "add", "1218", "食費", "パン", "100"}, QDir::tempPath());

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.trimmed(), store::alreadyRunningMessage(QCoreApplication::applicationPid(),
                                                              store::Refused::command));
    EXPECT_TRUE(
        run.err.endsWith(QStringLiteral("そちらを終了してから、もう一度実行してください。\n")))
        << run.err.toStdString();
    EXPECT_EQ(book.files(), before);
}

}  // namespace
