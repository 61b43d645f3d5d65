/*
 * Turns a mouse drag of a round knob along a vertical track into a slide state: 1 in the top zone,
 * 2 in the bottom zone, and 0 elsewhere and on release. resizeEvent lays out the track, the knob's
 * home square and the zones. A press starts a drag only on the knob, and moves keep the knob
 * inside the track. Every change goes through NotifySlideState, which signals only real changes.
 * Painting draws the track, the two labels with the active one in red, and the knob.
 */
#include "CSlideCtrl.h"

#include "ControlPens.h"
#include "KnobPixmap.h"
#include "PressTiming.h"

#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

CSlideCtrl::CSlideCtrl(QWidget* parent)
    : QWidget(parent)
{
    UpdateLayout();
}

void CSlideCtrl::NotifySlideState(int state)
{
    if (state == m_nSlideState)
        return;
    m_nSlideState = state;
    emit SlideStateChanged();
}

void CSlideCtrl::UpdateLayout()
{
    const int w = width();
    const int h = height();
    int x1;
    int x2;
    int trackWidth;
    if (3 * w > h) {
        // A wide widget gets a track a third of its height wide, centred.
        trackWidth = h / 3;
        x1 = (w - h / 3) / 2;
        x2 = x1 + trackWidth - 1;
    } else {
        trackWidth = w;
        x1 = 0;
        x2 = w - 1;
    }
    const int y1 = 0;
    const int y2 = h - 1;
    m_rcTrack = QRect(QPoint(x1, y1), QPoint(x2, y2));

    // Integer halves: a widget 90 wide and 120 high gets a track from x 25 to 64, so the centre is
    // (44, 59) and the knob radius 20; the knob returns here on every relayout.
    m_ptCenter = QPointF((x1 + x2) / 2, y2 / 2);
    m_ptKnob = m_ptCenter;

    const int r = trackWidth / 2;
    m_dKnobRadius = r;
    m_rcKnobHome = QRectF(m_ptCenter.x() - r, m_ptCenter.y() - r, 2 * r, 2 * r);

    // Each zone is a quarter of the height; with h 120 the top one spans y 0 to 30 and the bottom
    // one y 89 to 119.
    const int zone = h / 4;
    m_rcUpZone = QRectF(x1, 0, trackWidth, zone);
    m_rcDownZone = QRectF(x1, h - 1 - zone, trackWidth, zone);
}

void CSlideCtrl::UpdateSlideState()
{
    int state = 0;
    if (m_rcUpZone.contains(m_ptKnob))
        state = 1;
    else if (m_rcDownZone.contains(m_ptKnob))
        state = 2;
    NotifySlideState(state);
}

void CSlideCtrl::OnKnobDoubleClick(const QPoint& point)
{
    if (m_rcKnobHome.contains(point))
        emit DoubleClick();
}

void CSlideCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    // The press is timed before the hit test, so a double press counts wherever it falls, but only
    // one on the knob's home square emits DoubleClick.
    if (PressTiming::RegisterPress(m_bClickArmed, m_timeLastPress))
        OnKnobDoubleClick(point);
    if (m_rcKnobHome.contains(point)) {
        m_bPressed = true;
        m_ptKnob = QPointF(m_ptCenter.x(), point.y());
        update();
        UpdateSlideState();
    }
}

void CSlideCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed)
        return;
    const float y = float(event->localPos().toPoint().y());
    // The knob's centre stays one radius inside the track's ends; in the example above it moves
    // between y 20 and 99, which still reaches both zones.
    const float highest = float(m_rcTrack.top() + m_dKnobRadius);
    const float lowest = float(m_rcTrack.bottom() - m_dKnobRadius);
    m_ptKnob = QPointF(m_ptCenter.x(), qMin(qMax(y, highest), lowest));
    update();
    UpdateSlideState();
}

void CSlideCtrl::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_bPressed)
        return;
    // Letting go always recentres the knob, so the state falls back to 0, with a signal if it was
    // not 0 already.
    m_ptKnob = m_ptCenter;
    m_bPressed = false;
    update();
    UpdateSlideState();
}

void CSlideCtrl::resizeEvent(QResizeEvent*)
{
    UpdateLayout();
}

void CSlideCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(104, 104, 104, 191));
    painter.drawRect(m_rcTrack);

    DrawZoneLabels(painter);

    // The knob is rebuilt on every paint, since its ring colour follows whether it is pressed.
    UpdateKnobPixmap();
    painter.drawPixmap(QPointF(m_ptKnob.x() - m_dKnobRadius, m_ptKnob.y() - m_dKnobRadius), m_pixKnob);
}

QFont CSlideCtrl::ZoneLabelFont(double knobRadius, double trackWidth, const QStringList& labels)
{
    QFont font(QStringLiteral("微软雅黑"), 10, 75);
    font.setPixelSize(qMax(int(knobRadius), 1));
    int widest = 0;
    for (const QString& label : labels)
        widest = qMax(widest, QFontMetrics(font).horizontalAdvance(label));
    // Shrinks in proportion: radius 20, a widest label of 50 px and a track 40 wide give a pixel
    // size of 16, never below 1.
    if (widest > trackWidth)
        font.setPixelSize(qMax(int(font.pixelSize() * trackWidth / widest), 1));
    return font;
}

void CSlideCtrl::DrawZoneLabels(QPainter& painter)
{
    const QString up = QObject::tr("升");
    const QString down = QObject::tr("降");
    painter.setFont(ZoneLabelFont(m_dKnobRadius, m_rcUpZone.width(), {up, down}));

    painter.setPen(ControlPens::AreaPen(m_nSlideState == 1));
    painter.drawText(m_rcUpZone, Qt::AlignHCenter | Qt::AlignTop, up);
    painter.setPen(ControlPens::AreaPen(m_nSlideState == 2));
    painter.drawText(m_rcDownZone, Qt::AlignHCenter | Qt::AlignBottom, down);
}

void CSlideCtrl::UpdateKnobPixmap()
{
    m_pixKnob = KnobPixmap::Make(m_dKnobRadius, m_bPressed ? KnobPixmap::PressedRing() : KnobPixmap::RestRing());
}
