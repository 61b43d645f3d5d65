/*
 * One style object is made on the first call to instance(). The setters overwrite its fields as
 * given, and markingPen builds a fresh pen from the current width on every call, so pens already
 * handed out keep their old values.
 */
#include "defects/DrawingStyle.h"

DrawingStyle& DrawingStyle::instance()
{
    static DrawingStyle style;
    return style;
}

DrawingStyle::DrawingStyle()
    : m_color(Qt::green)
    , m_nLineWidth(2)
    , m_bDrawing(false)
{
    m_font.setPointSize(20);
    m_font.setWeight(QFont::Bold);
}

void DrawingStyle::setColor(const QColor& color)
{
    m_color = color;
}

void DrawingStyle::setLineWidth(int width)
{
    m_nLineWidth = width;
}

void DrawingStyle::setDrawing(bool drawing)
{
    m_bDrawing = drawing;
}

void DrawingStyle::setFont(const QFont& font)
{
    m_font = font;
}

QPen DrawingStyle::markingPen() const
{
    return markingPen(m_color);
}

QPen DrawingStyle::markingPen(const QColor& color) const
{
    return QPen(QBrush(color), m_nLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
