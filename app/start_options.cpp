/*
 * Reads the command line and answers help, version and mistakes itself by printing. A set exit
 * status tells the caller to end with it; without one, the start goes on with the folder given, if
 * any. Whether a window can be seen is judged from environment variables alone, so that check
 * needs no application object.
 */
#include "app/start_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace app {

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

}  // namespace

StartOptions readStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "ＭＯＺＵＲＡ 家計簿のウィンドウを開きます。\n家計簿は --data のフォルダ、"
        "現在のディレクトリの mozu.env、現在のディレクトリの家計簿（menuna.dat）、\n"
        "$XDG_DATA_HOME/mozura（既定 ~/.local/share/mozura、初回はひな形から作ります）の順に"
        "探します。"));
    // Our own, so that every line of the help is in Japanese.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示します"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("版を表示します"));
    parser.addOptions({help, version});
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("家計簿のフォルダ（mozu.env のあるフォルダ、またはデータフォルダ）"),
        QStringLiteral("DIR"));
    parser.addOption(data);

    StartOptions options;
    QString error;
    // parse() only reports a mistake, where process() would print and end the program itself; the
    // wording and the exit status stay in this function.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error =
            QStringLiteral("余分な引数があります: %1").arg(parser.positionalArguments().join(u' '));
    // A mistake outranks the help, and the help outranks the version: "--help extra" prints the
    // error and gives 2, "--help --version" prints the help and gives 0.
    if (!error.isEmpty()) {
        print(stderr, error + QStringLiteral("（使い方: mozura --help）\n"));
        options.exitStatus = 2;
    } else if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        options.exitStatus = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion() + u'\n');
        options.exitStatus = 0;
    }
    // Empty without --data; when it is repeated the last one counts, so "--data a --data b" gives
    // b.
    options.data = parser.value(data);
    return options;
}

bool canShowWindows() {
    // Tested first, so drawing off screen gives false even where DISPLAY is set.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen")) return false;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace app
