/*
 * Draws a round position indicator. SetPos clamps the position to ±range and repaints only on
 * changes larger than 0.01. UpdateLayout keeps a centred square inside a 10-px margin.
 * CurrentMarks turns the vertical position into a tick, a millimetre label and an arc, which
 * paintEvent draws over the filled circle.
 */
#include "CEyeShotPosView.h"

#include <QPainter>
#include <cmath>

namespace {
// Smaller changes are below what the indicator can show.
constexpr double kRepaintStep = 0.01;
constexpr int kMargin = 10;
// The tick keeps clear of the circle's pen.
constexpr int kTickInset = 6;
constexpr int kTickHalfLength = 4;
constexpr int kLabelGap = 4;
constexpr int kArcInset = 6;
constexpr double kFullArcDegrees = 270;

double clampToRange(double value, double range)
{
    return std::fabs(value) > range ? std::copysign(range, value) : value;
}
} // namespace

CEyeShotPosView::CEyeShotPosView(QWidget* parent)
    : QWidget(parent)
{
    UpdateLayout();
}

void CEyeShotPosView::SetPos(float x, float y, float range)
{
    bool changed = false;
    // A range of zero or below is ignored and the old range stays.
    if (range > 0 && std::fabs(range - m_fRange) > kRepaintStep) {
        m_fRange = range;
        changed = true;
    }
    if (std::fabs(x - m_dPosX) > kRepaintStep || std::fabs(y - m_dPosY) > kRepaintStep) {
        m_dPosX = x;
        m_dPosY = y;
        changed = true;
    }
    // Also a position kept from before a smaller range.
    m_dPosX = clampToRange(m_dPosX, m_fRange);
    m_dPosY = clampToRange(m_dPosY, m_fRange);
    if (changed)
        update();
}

void CEyeShotPosView::UpdateLayout()
{
    const int side = qMin(width(), height()) - 2 * kMargin;
    if (height() < width())
        m_rcDraw = QRectF((width() - height()) / 2 + kMargin, kMargin, side, side);
    else
        m_rcDraw = QRectF(kMargin, (height() - width()) / 2 + kMargin, side, side);
}

void CEyeShotPosView::resizeEvent(QResizeEvent*)
{
    UpdateLayout();
}

CEyeShotPosView::Marks CEyeShotPosView::CurrentMarks() const
{
    const QRectF& r = m_rcDraw;
    Marks marks;
    const float centreY = r.y() + r.height() * 0.5;
    // Widget rows grow downwards, so a positive Y puts the tick below centre: range 50, Y 25 and a
    // 180-px square give 45 px.
    float p = r.width() * m_dPosY * 0.5 / m_fRange + centreY;
    p = qBound(float(r.y() + kTickInset), p, float(r.y() + r.height() - kTickInset));
    const double centreX = r.x() + r.width() * 0.5;
    marks.tick = QLine(int(centreX - kTickHalfLength), int(p), int(centreX + kTickHalfLength), int(p));

    // Shows range plus Y, so 75mm in that example.
    marks.label = QStringLiteral("%1mm").arg(int(m_fRange + m_dPosY));
    // The label goes in the larger part of the circle: above a tick that is below centre, below a
    // tick at or above it.
    if (p > centreY) {
        marks.labelRect = QRectF(r.x(), r.y(), r.width(), p - kLabelGap - r.y());
        marks.labelAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    } else {
        marks.labelRect = QRectF(r.x(), p + kLabelGap, r.width(), r.bottom() - p - kLabelGap);
        marks.labelAlignment = Qt::AlignHCenter | Qt::AlignTop;
    }

    marks.arcRect = r.adjusted(kArcInset, kArcInset, -kArcInset, -kArcInset);
    // The span grows from 0 at Y = -range through 135 at 0 to 270 degrees at +range, centred on 12
    // o'clock. Qt counts sixteenths of a degree counter-clockwise from 3 o'clock, so a span of
    // 202.5 starts at -11.25 degrees, that is -180.
    const double span = kFullArcDegrees / (2 * m_fRange) * (m_fRange + m_dPosY);
    marks.arcStart = int((90 - span / 2) * 16);
    marks.arcSpan = int(span * 16);
    return marks;
}

void CEyeShotPosView::paintEvent(QPaintEvent*)
{
    const Marks marks = CurrentMarks();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colorLine, 2));
    painter.setBrush(m_colorFill);
    painter.drawEllipse(m_rcDraw);

    painter.drawLine(marks.tick);
    painter.drawText(marks.labelRect, int(marks.labelAlignment), marks.label);

    painter.setPen(QPen(m_colorLine, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(marks.arcRect, marks.arcStart, marks.arcSpan);
}
