#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/user_input.h"

namespace ui {

namespace {

// Watches every object's events, through the application, for the first input.
class FirstInputWatch : public QObject {
public:
    FirstInputWatch() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!isUserInput(event->type())) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        installQtJapanese();
        deleteLater();
        return false;
    }
};

}  // namespace

bool installQtJapanese() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

// Loading them at start cost 64 KiB of peak memory (the mapped translations and their
// reading), for texts a start never shows.
void installQtJapaneseOnFirstInput() {
    new FirstInputWatch;
}

}  // namespace ui
