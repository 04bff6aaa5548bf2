#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace ui {

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height) {
    auto* widget = make<QLabel>(parent, name, left, top, width, height);
    widget->setText(caption);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setWordWrap(true);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* widget = make<QPushButton>(parent, name, left, top, width, height);
    widget->setText(caption);
    return widget;
}

void chainTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // Qt keeps the chain a ring that may start anywhere: the first control takes the focus
    // when the window opens.
    if (!order.isEmpty()) order.first()->setFocus();
}

}  // namespace ui
