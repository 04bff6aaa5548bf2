#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace support {

// What the program remembers between runs (window places and sizes) goes into a scratch folder
// for the life of the object, not into the user's settings.
class ScratchSettings {
public:
    ScratchSettings() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }
    bool valid() const { return folder_.isValid(); }

private:
    QTemporaryDir folder_;
};

}  // namespace support
