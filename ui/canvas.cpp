#include "ui/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/twips.h"

namespace ui {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void Canvas::clear() {
    shapes_.clear();
    textPosition_ = {};
    update();
}

QPoint Canvas::toPixels(QPoint twips) const {
    const qreal dpi = logicalDpiX();
    return {twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi)};
}

void Canvas::setTextPosition(QPoint twips) {
    textPosition_ = toPixels(twips);
}

void Canvas::print(const QString& text) {
    shapes_.push_back(
        {Shape::Text, textPosition_, {}, 0, palette().color(QPalette::WindowText), text});
    textPosition_ = {textPosition_.x(), textPosition_.y() + QFontMetrics(font()).height()};
    update();
}

void Canvas::dot(QPoint twips, const QColor& color) {
    shapes_.push_back({Shape::Dot, toPixels(twips), {}, 0, color, {}});
    update();
}

void Canvas::line(QPoint fromTwips, QPoint toTwips, const QColor& color) {
    shapes_.push_back({Shape::Line, toPixels(fromTwips), toPixels(toTwips), 0, color, {}});
    update();
}

void Canvas::box(const QRect& twips, const QColor& color, bool filled) {
    shapes_.push_back({filled ? Shape::FilledBox : Shape::Box,
                       toPixels(twips.topLeft()),
                       toPixels(twips.bottomRight()),
                       0,
                       color,
                       {}});
    update();
}

void Canvas::circle(QPoint centreTwips, int radiusTwips, const QColor& color) {
    shapes_.push_back({Shape::Circle,
                       toPixels(centreTwips),
                       {},
                       twipsToPixels(radiusTwips, logicalDpiX()),
                       color,
                       {}});
    update();
}

QStringList Canvas::printedTexts() const {
    QStringList texts;
    for (const Shape& shape : shapes_)
        if (shape.kind == Shape::Text) texts.append(shape.text);
    return texts;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    for (const Shape& s : shapes_) {
        painter.setPen(s.color);
        switch (s.kind) {
            case Shape::Text:
                painter.drawText(s.a + QPoint(0, metrics.ascent()), s.text);
                break;
            case Shape::Dot:
                painter.drawPoint(s.a);
                break;
            case Shape::Line:
                painter.drawLine(s.a, s.b);
                break;
            case Shape::Box:
                painter.drawRect(QRect(s.a, s.b));
                break;
            case Shape::FilledBox:
                painter.fillRect(QRect(s.a, s.b), s.color);
                break;
            case Shape::Circle:
                painter.drawEllipse(s.a, s.radius, s.radius);
                break;
        }
    }
}

}  // namespace ui
