#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui {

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

    // What has been printed since the last clear, in order.
    QStringList printedTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shape {
        enum Kind { Text, Dot, Line, Box, FilledBox, Circle } kind;
        QPoint a, b;  // pixels
        int radius = 0;
        QColor color;
        QString text;
    };
    QPoint toPixels(QPoint twips) const;

    std::vector<Shape> shapes_;
    QPoint textPosition_;  // pixels, top left of the next text
};

}  // namespace ui
