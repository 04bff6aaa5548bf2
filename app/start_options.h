#pragma once

#include <QStringList>
#include <optional>

namespace app {

// What the program's command line asks for.
struct StartOptions {
    QString data;                   // the folder given with --data; empty when none was
    std::optional<int> exitStatus;  // set when the help, the version or an error was printed
};

// Reads the arguments (the program's name first). Needs a QCoreApplication, for the
// translated help, and no display.
StartOptions readStartOptions(const QStringList& arguments);

// False where no window can be seen: no display, or Qt drawing off screen.
bool canShowWindows();

}  // namespace app
