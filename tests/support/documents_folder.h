#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace support {

// A scratch home with a documents folder, where prints without a printer and exports go,
// for the life of the object.
class DocumentsFolder {
public:
    DocumentsFolder()
        : home_(qgetenv("HOME")),
          configHome_(qgetenv("XDG_CONFIG_HOME")),
          hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", root_.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");  // no user-dirs.dirs naming another folder
        QDir(root_.path()).mkdir(QStringLiteral("Documents"));
    }
    ~DocumentsFolder() {
        qputenv("HOME", home_);
        if (hadConfigHome_) qputenv("XDG_CONFIG_HOME", configHome_);
    }
    DocumentsFolder(const DocumentsFolder&) = delete;
    DocumentsFolder& operator=(const DocumentsFolder&) = delete;

    QString path() const { return root_.filePath(QStringLiteral("Documents")); }
    QString filePath(const QString& name) const { return path() + u'/' + name; }
    QString home() const { return root_.path(); }
    // Without a documents folder, the home takes its place.
    void remove() const { QDir(path()).removeRecursively(); }

private:
    QTemporaryDir root_;
    QByteArray home_, configHome_;
    bool hadConfigHome_;
};

}  // namespace support
