#pragma once

#include <QWidget>

#include "store/file_system.h"
#include "store/help_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace ui {

// The help window: the sections of the help file on the left, the chosen one on the right,
// and a keyword field that lists the sections holding the typed word.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(store::FileSystem& fs, const QString& path, QWidget* owner);

    // Reads the file afresh and lists every section, the first one shown.
    void showContents();
    // Reads the file afresh and waits for a keyword.
    void showKeywordSearch();

    QLineEdit* keyword;
    QListWidget* contents;
    QTextBrowser* page;
    QLabel* status;

private:
    void load();
    void listSections(const std::vector<int>& positions);
    void showSection(int row);
    void search(const QString& word);

    store::FileSystem& fs_;
    QString path_;
    store::HelpFile help_;
    std::vector<int> listed_;  // section of each row of `contents`
};

}  // namespace ui
