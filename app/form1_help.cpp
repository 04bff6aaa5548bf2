#include "app/form1.h"

#include "ui/help_viewer.h"

namespace app {

void Form1::wireHelp() {
    connect(MNUINDEX, &QAction::triggered, this, [this] { helpViewer()->showContents(); });
    connect(MNUKEYWORD, &QAction::triggered, this, [this] { helpViewer()->showKeywordSearch(); });
}

// One help window beside the main window, brought to the front when chosen again.
ui::HelpViewer* Form1::helpViewer() {
    auto* viewer = findChild<ui::HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer) viewer = new ui::HelpViewer(*session_.fs, session_.helpFile, this);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace app
