/*
 * Records drawing calls as a list of shapes in twips and replays that list whenever the widget
 * repaints or a caller supplies another painter. Each drawing call appends through add, which also
 * schedules a repaint, so nothing reaches the screen during the call itself. Later shapes are
 * painted over earlier ones.
 */
#include "ui/canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui {

namespace {

constexpr qreal kTwipsPerInch = 1440.0;

// Each coordinate is rounded by itself: at 96 dpi, 100 twips are 6.67 pixels and land on 7.
QPoint scaled(QPoint twips, qreal pixelsPerTwip) {
    return {qRound(twips.x() * pixelsPerTwip), qRound(twips.y() * pixelsPerTwip)};
}

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void Canvas::clear() {
    shapes_.clear();
    textPosition_ = {};
    update();
}

void Canvas::add(const Shape& shape) {
    shapes_.push_back(shape);
    update();
}

void Canvas::setTextPosition(QPoint twips) {
    textPosition_ = twips;
}

void Canvas::print(const QString& text) {
    add({Shape::Text, textPosition_, {}, 0, palette().color(QPalette::WindowText), text});
    // The font's pixel height turned back into twips: 16 pixels at 96 dpi give 16 * 1440 / 96 =
    // 240.
    const int lineTwips = qRound(QFontMetrics(font()).height() * kTwipsPerInch / logicalDpiY());
    textPosition_.ry() += lineTwips;
}

void Canvas::dot(QPoint twips, const QColor& color) {
    add({Shape::Dot, twips, {}, 0, color, {}});
}

void Canvas::line(QPoint fromTwips, QPoint toTwips, const QColor& color) {
    add({Shape::Line, fromTwips, toTwips, 0, color, {}});
}

void Canvas::box(const QRect& twips, const QColor& color, bool filled) {
    // QRect's bottomRight lies one unit inside left + width, which is the inclusive corner that
    // paint's QRect(a, b) expects.
    add({filled ? Shape::FilledBox : Shape::Box,
         twips.topLeft(),
         twips.bottomRight(),
         0,
         color,
         {}});
}

void Canvas::circle(QPoint centreTwips, int radiusTwips, const QColor& color) {
    add({Shape::Circle, centreTwips, {}, radiusTwips, color, {}});
}

QStringList Canvas::printedTexts() const {
    QStringList texts;
    for (const Shape& shape : shapes_)
        if (shape.kind == Shape::Text) texts.append(shape.text);
    return texts;
}

void Canvas::paint(QPainter& painter, qreal pixelsPerTwip) const {
    const QFontMetrics metrics(painter.font());
    for (const Shape& s : shapes_) {
        const QPoint a = scaled(s.a, pixelsPerTwip);
        const QPoint b = scaled(s.b, pixelsPerTwip);
        painter.setPen(s.color);
        switch (s.kind) {
            case Shape::Text:
                // drawText takes the baseline, so the ascent is added to make the recorded point
                // the text's top.
                painter.drawText(a + QPoint(0, metrics.ascent()), s.text);
                break;
            case Shape::Dot:
                painter.drawPoint(a);
                break;
            case Shape::Line:
                painter.drawLine(a, b);
                break;
            case Shape::Box:
                painter.drawRect(QRect(a, b).normalized());  // a box may run leftwards
                break;
            case Shape::FilledBox:
                painter.fillRect(QRect(a, b).normalized(), s.color);
                break;
            case Shape::Circle: {
                const int r = qRound(s.radius * pixelsPerTwip);
                painter.drawEllipse(a, r, r);
                break;
            }
        }
    }
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // One scale, from the horizontal resolution, serves both axes.
    paint(painter, logicalDpiX() / kTwipsPerInch);
}

}  // namespace ui
