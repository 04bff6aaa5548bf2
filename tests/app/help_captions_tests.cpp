#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <memory>

#include "app/form1.h"
#include "store/posix_file_system.h"
#include "support/demo_book_folder.h"
#include "support/scratch_settings.h"
#include "support/window_data_dir.h"
#include "text/clock.h"

namespace {

const QDate kToday(2026, 4, 20);

// The menu items that open a window of their own; the help names the captions of each.
const std::initializer_list<const char*> kWindowActions = {
    "komenu",    "zanmenu",    "suimenu",   "kozahen",     "komohen",   "yosans",  "mnutukigoto",
    "mnubackup", "mnuzansuii", "mnunenkan", "mnutorikomi", "mnuchosei", "mnuteiki"};

// A caption as the help writes it: without the "&" that marks the access key, and also
// without a trailing "(&X)" ("OK(&R)" is 「OK(R)」 or 「OK」).
QStringList spellings(const QString& caption) {
    QString plain = caption;
    plain.remove(u'&');
    plain = plain.trimmed();
    if (plain.isEmpty()) return {};
    QStringList forms{plain};
    static const QRegularExpression accessKey(QStringLiteral("\\([A-Z]\\)$"));
    if (plain.contains(accessKey)) forms << plain.remove(accessKey);
    return forms;
}

// Every window title, button caption, label and menu item of the program's open windows.
void gatherCaptions(QSet<QString>& captions) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() && !qobject_cast<QMenu*>(window)) continue;
        for (const QString& form : spellings(window->windowTitle())) captions.insert(form);
        for (auto* button : window->findChildren<QAbstractButton*>())
            for (const QString& form : spellings(button->text())) captions.insert(form);
        for (auto* label : window->findChildren<QLabel*>())
            for (const QString& form : spellings(label->text())) captions.insert(form);
        for (auto* box : window->findChildren<QGroupBox*>())
            for (const QString& form : spellings(box->title())) captions.insert(form);
        for (auto* action : window->findChildren<QAction*>())
            for (const QString& form : spellings(action->text())) captions.insert(form);
    }
}

QString helpText() {
    QFile helpFile(QDir(MOZURA_DEMO_DATA).filePath("MOZURA.HLP"));
    return helpFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(helpFile.readAll()) : QString();
}

// The captions of the main window and of the windows its menu items `actions` open.
void gatherWindowCaptions(app::Form1& main, std::initializer_list<const char*> actions,
                          QSet<QString>& captions) {
    gatherCaptions(captions);
    for (const char* name : actions) {
        auto* action = main.findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        // A window that runs modally is read and closed from inside its own event loop.
        QTimer::singleShot(0, [&] {
            gatherCaptions(captions);
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        action->trigger();
        QTest::qWait(0);
        gatherCaptions(captions);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &main && widget->isVisible()) widget->close();
    }
}

// What `text` names in 「」 that is none of `captions`.
QStringList namedButNotIn(const QString& text, const QSet<QString>& captions) {
    QStringList unknown;
    static const QRegularExpression quoted(QStringLiteral("「([^」]+)」"));
    for (const auto& match : quoted.globalMatch(text))
        if (!captions.contains(match.captured(1))) unknown << match.captured(1);
    unknown.removeDuplicates();
    return unknown;
}

}  // namespace

class HelpCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCaptionTheHelpNamesIsOneOfTheProgram();
    void theSettingsSectionNamesOnlyWhatTheEditorsShow();

private:
    support::ScratchSettings settings_;
    support::WindowDataDir book_;
};

void HelpCaptionsTest::initTestCase() {
    QVERIFY(settings_.valid());
    text::clock().set(kToday);
    support::writeDemoBookInto(book_.prefix(), kToday);
}

void HelpCaptionsTest::everyCaptionTheHelpNamesIsOneOfTheProgram() {
    const QString help = helpText();
    QVERIFY(!help.isEmpty());
    store::PosixFileSystem fs;
    support::WindowBook opened(fs, book_.prefix());
    const auto main = support::startForm1(opened.session);
    QVERIFY(main);
    QSet<QString> captions;
    gatherWindowCaptions(*main, kWindowActions, captions);
    if (QTest::currentTestFailed()) return;
    const QStringList unknown = namedButNotIn(help, captions);
    QVERIFY2(unknown.isEmpty(), qPrintable("not in the program: " + unknown.join(u' ')));
}

// The editors save with 「登録」 and have no other button to name.
void HelpCaptionsTest::theSettingsSectionNamesOnlyWhatTheEditorsShow() {
    const QString help = helpText();
    const QString heading = QStringLiteral("<h1>設定（口座名・項目名・予算）</h1>");
    const qsizetype start = help.indexOf(heading);
    QVERIFY(start >= 0);
    const QString section =
        help.mid(start, help.indexOf(QStringLiteral("<h1>"), start + 1) - start);

    store::PosixFileSystem fs;
    support::WindowBook opened(fs, book_.prefix());
    const auto main = support::startForm1(opened.session);
    QVERIFY(main);
    QSet<QString> captions;
    gatherWindowCaptions(*main, {"kozahen", "komohen", "yosans"}, captions);
    if (QTest::currentTestFailed()) return;
    const QStringList unknown = namedButNotIn(section, captions);
    QVERIFY2(unknown.isEmpty(), qPrintable("not in the editors: " + unknown.join(u' ')));
}

QTEST_MAIN(HelpCaptionsTest)
#include "help_captions_tests.moc"
