#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace ui {

// One step of a background drawing, in twips, so that the screen and a printer can each
// replay it at their own resolution.
struct Shape {
    enum Kind { Text, Dot, Line, Box, FilledBox, Circle } kind;
    QPoint a, b;  // twips: the text's top left, a line's ends, a box's corners, a circle's centre
    int radius = 0;  // twips
    QColor color;
    QString text;
    bool operator==(const Shape&) const = default;
};

// A window's background, drawn on: texts printed at the current text position (top left at
// first, one line lower for each further text), dots, lines, boxes and circles. Controls are
// its children and lie above the drawing.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    void clear();
    void setTextPosition(QPoint twips);
    void print(const QString& text);  // at the current position, then one line lower
    void dot(QPoint twips, const QColor& color);
    void line(QPoint fromTwips, QPoint toTwips, const QColor& color);
    void box(const QRect& twips, const QColor& color, bool filled);
    void circle(QPoint centreTwips, int radiusTwips, const QColor& color);

    // What has been drawn since the last clear, in order.
    const std::vector<Shape>& shapes() const { return shapes_; }
    QStringList printedTexts() const;

    // Replays the drawing on any device; the painter's font is used for the texts.
    void paint(QPainter& painter, qreal pixelsPerTwip) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void add(const Shape& shape);

    std::vector<Shape> shapes_;
    QPoint textPosition_;  // twips, top left of the next text
};

}  // namespace ui
