#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/form1.h"
#include "ledger/open_book.h"
#include "text/clock.h"
#include "text/cp932.h"

namespace support {

// A data directory in a temporary folder for the window tests, named by a "mozu.env" in that
// folder. Files are set up and checked with QFile, not through the program.
class WindowDataDir {
public:
    // The data files go into `folder` below the temporary folder, or into it when empty.
    explicit WindowDataDir(const QString& folder = {})
        : prefix_(root_.path() + u'/' + (folder.isEmpty() ? QString() : folder + u'/')) {
        QDir().mkpath(prefix_);
        write(envPath(), '"' + prefix_.toUtf8() + "\"\r\n");
    }

    QString envPath() const { return root_.filePath(QStringLiteral("mozu.env")); }
    QString prefix() const { return prefix_; }
    QString path(const QString& name) const { return prefix_ + name; }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(QDir::isAbsolutePath(name) ? name : path(name));
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                     file.write(bytes) == bytes.size(),
                 qPrintable(QStringLiteral("cannot set up ") + name));
    }
    void writeText(const QString& name, const QString& text) const {
        write(name, text::encodeCp932(text).value_or("(no CP932 form)"));
    }

    // "(missing)" when the file does not exist.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QString readText(const QString& name) const { return text::decodeCp932(read(name)); }

    // Every file of the data directory, to see that a command changed none.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        for (const QString& name : QDir(prefix_).entryList(QDir::Files)) all[name] = read(name);
        return all;
    }

private:
    QTemporaryDir root_;
    QString prefix_;
};

// The book of a window test, opened as the program opens it, in the month of the test clock.
struct WindowBook {
    WindowBook(store::FileSystem& disk, const QString& prefix)
        : book(disk, prefix, text::monthOfDate(text::clock().today())),
          session(book, book.holdForChanges()) {}

    ledger::OpenBook book;
    app::Session session;
};

// The main window shown and active, or nothing when it never became active.
inline std::unique_ptr<app::Form1> startForm1(app::Session& session) {
    auto window = std::make_unique<app::Form1>(session);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
    return window;
}

}  // namespace support
