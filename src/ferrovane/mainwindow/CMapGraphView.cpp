/*
 * Draws the dead-reckoned route in a paint event. AddPoint turns each distance and heading into a
 * move through CompassStep, accumulates the position and widens the extents. paintEvent derives a
 * pixel scale from those extents. DrawPath then paints the frame, compass, distance and path, and
 * leaves the origin at the view's centre, where DrawHeading places the marker at the last point.
 * Of these methods, only SetAngle asks for a repaint.
 */
#include "CMapGraphView.h"

#include "mainwindow/CompassStep.h"
#include "mainwindow/IconHelper.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {
// Half the plot shows at least this many metres either way.
constexpr double kMinExtent = 40;
constexpr int kMargin = 10;
const QString kTextFamily = QStringLiteral("微软雅黑");

constexpr ushort kRouteGlyph = 0xE672;
constexpr ushort kNorthNeedleGlyph = 0xE62B;
constexpr ushort kStartPinGlyph = 0xE622;
// Points down: the extra half turn of the heading marker points it along
// the heading.
constexpr ushort kHeadingNeedleGlyph = 0xEAD0;

QFont TextFont(int pixelSize)
{
    QFont font(kTextFamily);
    font.setPixelSize(pixelSize);
    return font;
}

// Draws one character from IconHelper's font, centred in `box`. It leaves that font and pen on the
// painter, so callers set their own again before drawing text.
void DrawGlyph(QPainter& painter, const QRect& box, ushort glyph, int pixelSize, const QColor& colour)
{
    QFont font = IconHelper::Instance()->Font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, QString(QChar(glyph)));
}

} // namespace

CMapGraphView::CMapGraphView(QWidget* parent)
    : QWidget(parent)
{
    Clear();
}

void CMapGraphView::Clear()
{
    m_vecPoints.clear();
    m_dLastX = 0;
    m_dLastY = 0;
    m_dDistance = 0;
    m_dAngle = 0;
    // The extents start at the smallest scale, so the first paint shows at least 40 m either way.
    m_dMaxX = kMinExtent;
    m_dMaxY = kMinExtent;
}

void CMapGraphView::AddPoint(double distance, int heading)
{
    // Distances are cumulative, so each point moves by the difference from the last one: 12.5 then
    // 15 gives a move of 2.5 m.
    const double step = distance - m_dDistance;
    m_dDistance = distance;
    m_dAngle = heading % 360;
    // A sample behind the previous one moves nothing.
    const QPointF move = CompassStep(std::max(step, 0.0), heading);
    m_dLastX += move.x();
    m_dLastY += move.y();
    m_dMaxX = std::max(m_dMaxX, std::fabs(m_dLastX));
    m_dMaxY = std::max(m_dMaxY, std::fabs(m_dLastY));
    m_vecPoints.append(QPointF(m_dLastX, m_dLastY));
}

void CMapGraphView::SetAngle(int heading)
{
    const int a = heading % 360;
    if (a == int(m_dAngle))
        return;
    m_dAngle = a;
    update();
}

QPointF CMapGraphView::StartPoint() const
{
    return m_vecPoints.isEmpty() ? QPointF() : m_vecPoints.first();
}

QPointF CMapGraphView::LastPoint() const
{
    return m_vecPoints.isEmpty() ? QPointF() : m_vecPoints.last();
}

void CMapGraphView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The gradient's default span is one pixel: past it the end colour fills
    // the view.
    QLinearGradient background;
    background.setColorAt(0, QColor(36, 38, 113));
    background.setColorAt(1, QColor(20, 59, 123));
    painter.fillRect(rect(), background);

    m_rcPlot = QRect(QPoint(kMargin, kMargin), QPoint(width() - kMargin - 1, height() - kMargin - 1));
    // The scale is half the inner size over the extent, because the path spans ±extent about the
    // centre. A 420 × 320 view with 40 m extents gives 0.5 * min(300/40, 400/40) = 3.75 px/m, so
    // 40 m reaches exactly 150 px, the inner edge.
    m_dScale = 0.5 * std::min((height() - 2 * kMargin) / m_dMaxY, (width() - 2 * kMargin) / m_dMaxX);
    // DrawHeading must come after DrawPath, which moves the origin to the centre and leaves it
    // there.
    DrawPath(painter, m_rcPlot);
    DrawHeading(painter, m_dAngle);
}

void CMapGraphView::DrawPath(QPainter& painter, const QRect& rcPlot)
{
    const int left = rcPlot.left();
    const int top = rcPlot.top();
    const int right = rcPlot.right();

    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rcPlot);

    DrawGlyph(painter, QRect(left + 3, top + 3, 40, 40), kRouteGlyph, 40, Qt::white);

    painter.setFont(TextFont(16));
    painter.setPen(Qt::white);
    painter.drawText(QRect(right - 46, top + 6, 40, 16), Qt::AlignCenter, tr("北"));

    // A 40-pixel circle below the north label; its needle glyph is 2/3 of that, 26 px.
    const QRect compass(QPoint(right - 46, top + 23), QPoint(right - 7, top + 62));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(compass);
    DrawGlyph(painter, compass, kNorthNeedleGlyph, compass.width() * 2 / 3, Qt::red);

    painter.setFont(TextFont(26));
    painter.setPen(Qt::white);
    painter.drawText(QRect(left + 45, top + 3, 200, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1m").arg(m_dDistance, 0, 'f', 2));

    // From here on the origin of the path lies at the centre of the view.
    painter.setWindow(-(width() / 2), -(height() / 2), width(), height());

    QPolygonF path;
    // The points are scaled here rather than the painter, so the pen stays 4 pixels wide.
    for (const QPointF& point : m_vecPoints)
        path << point * m_dScale;
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path);

    // The pin's tip stands on the start of the path.
    const QPointF start = StartPoint() * m_dScale;
    DrawGlyph(painter, QRect(int(start.x() - 15), int(start.y() - 30), 30, 30), kStartPinGlyph, 30, Qt::yellow);
}

void CMapGraphView::DrawHeading(QPainter& painter, double angle)
{
    // save and restore keep the translation and rotation out of any later painting.
    painter.save();
    painter.translate(LastPoint() * m_dScale);
    // QPainter turns clockwise on screen, as compass headings do, so a heading of 90 points the
    // marker east.
    painter.rotate(angle + 180);
    // A 30-pixel square centred on the last point, or on the view's centre when there are no
    // points.
    const QRect marker(QPoint(-15, -15), QPoint(14, 14));
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(QColor(255, 255, 255, 180));
    painter.drawEllipse(marker);
    DrawGlyph(painter, marker, kHeadingNeedleGlyph, marker.width() * 2 / 3, Qt::red);
    painter.restore();
}
