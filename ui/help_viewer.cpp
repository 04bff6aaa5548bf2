/*
 * Fills a two-pane help window from a help file and keeps list, page and keyword field in step.
 * Opening it by contents or by keyword reloads the file first. Loading and searching both go
 * through listSections, which rebuilds the rows together with listed_, the map from rows to
 * sections; a newly current row is looked up there and its body shown.
 */
#include "ui/help_viewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <numeric>

#include "ui/app_icon.h"
#include "ui/close_keys.h"
#include "ui/help_document.h"

namespace ui {

namespace {

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

HelpViewer::HelpViewer(store::FileSystem& fs, const QString& path, QWidget* owner)
    : QWidget(owner, Qt::Window), fs_(fs), path_(path) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("MOZURA ヘルプ"));
    setWindowIcon(appIcon());
    closeWithKeys(this);
    keyword = named(new QLineEdit(this), "keyword");
    keyword->setPlaceholderText(QStringLiteral("キーワードを入力"));
    contents = named(new QListWidget(this), "contents");
    page = named(new QTextBrowser(this), "page");
    status = named(new QLabel(this), "status");

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("キーワード:"), this));
    left->addWidget(keyword);
    left->addWidget(status);
    left->addWidget(contents, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(page, 5);
    resize(860, 540);

    connect(keyword, &QLineEdit::textChanged, this, &HelpViewer::search);
    connect(contents, &QListWidget::currentRowChanged, this, &HelpViewer::showSection);
}

void HelpViewer::load() {
    help_ = readHelp(fs_, path_);
    // Signals are blocked so that clearing an old keyword does not run search, which would list
    // the sections and select a row on its own.
    keyword->blockSignals(true);
    keyword->clear();
    keyword->blockSignals(false);
    status->clear();
    // Row n stands for section n here: three sections give 0, 1, 2.
    std::vector<int> all(help_.sections.size());
    std::iota(all.begin(), all.end(), 0);
    listSections(all);
    if (!help_.readable) page->setPlainText(help_.message);
}

void HelpViewer::showContents() {
    load();
    // The list was just rebuilt with no current row, so this counts as a change and makes
    // showSection fill the page.
    if (contents->count() > 0) contents->setCurrentRow(0);
    contents->setFocus();
}

void HelpViewer::showKeywordSearch() {
    load();
    keyword->setFocus();
}

void HelpViewer::listSections(const std::vector<int>& positions) {
    listed_ = positions;
    // Blocking keeps row changes from reaching showSection while the list is half rebuilt; the
    // page keeps its text until a row becomes current.
    contents->blockSignals(true);
    contents->clear();
    for (const int i : positions)
        contents->addItem(help_.sections[static_cast<std::size_t>(i)].title);
    contents->blockSignals(false);
}

void HelpViewer::showSection(int row) {
    // Qt reports -1 when no row is current. With listed_ holding 2 and 5, row 1 shows section 5.
    if (row < 0 || row >= static_cast<int>(listed_.size())) return;
    const store::HelpSection& section = help_.sections[static_cast<std::size_t>(listed_[row])];
    if (help_.html) {
        page->setHtml(section.body);
    } else {
        page->setPlainText(section.body);
    }
}

void HelpViewer::search(const QString& word) {
    if (!help_.readable) return;
    std::vector<int> found;
    if (word.trimmed().isEmpty()) {
        found.resize(help_.sections.size());
        std::iota(found.begin(), found.end(), 0);
        status->clear();
    } else {
        found = store::sectionsContaining(help_, word);
        status->setText(found.empty() ? QStringLiteral("「%1」は見つかりません").arg(word.trimmed())
                                      : QStringLiteral("%1 件").arg(found.size()));
    }
    listSections(found);
    // The first hit is shown at once; with no hit the page stays as it was.
    if (!found.empty()) contents->setCurrentRow(0);
}

}  // namespace ui
