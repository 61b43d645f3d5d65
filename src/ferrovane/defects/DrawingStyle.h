#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

// Colour, line width and font that new markings take, and whether an item is
// in the middle of its press-drag-release. One style for the whole program;
// items copy it when they are made, so a later change leaves them as they are.
class DrawingStyle
{
public:
    static DrawingStyle& instance();

    QColor color() const { return m_color; }
    int lineWidth() const { return m_nLineWidth; }
    // Set while an item is being drawn: the scene then keeps that item current
    // when the left button is released.
    bool isDrawing() const { return m_bDrawing; }
    QFont font() const { return m_font; }

    void setColor(const QColor& color);
    void setLineWidth(int width);
    void setDrawing(bool drawing);
    void setFont(const QFont& font);

    // The pen of a new marking: a solid line of the style's width with square
    // caps and bevel joins, in the style's colour or in `color`.
    QPen markingPen() const;
    QPen markingPen(const QColor& color) const;

    DrawingStyle(const DrawingStyle&) = delete;
    DrawingStyle& operator=(const DrawingStyle&) = delete;

private:
    DrawingStyle();

    QColor m_color;
    int m_nLineWidth;
    bool m_bDrawing;
    QFont m_font;
};
