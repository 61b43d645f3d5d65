/*
 * Shows an on-screen joystick: a circle with a knob that is dragged from its home spot at the
 * centre. Each knob move turns the knob's angle into a direction code (1 up, 2 down, 3 left, 4
 * right, 5 to 8 the diagonals in eight-way mode, 0 for none) and passes it to UpdateRunningState.
 * That method stores the code in m_nRunningState and emits RunningStateChanged. With the clutch
 * enabled, a double press on the knob engages or releases the clutch; while released, the state is
 * held at 0. UpdateLayout works out every rectangle from the widget size, and painting reads those
 * rectangles and the current state.
 */
#include "CJoystickCtrl.h"

#include "ControlPens.h"
#include "KnobPixmap.h"
#include "PressTiming.h"
#include "mainwindow/IconHelper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>
#include <cmath>

namespace {
// While m_chCornerGlyph equals this value, paintEvent skips DrawCornerGlyph.
const QChar kNoGlyph(0xE000);
constexpr int kChevronArm = 10;
constexpr int kCircleMargin = 10;
} // namespace

CJoystickCtrl::CJoystickCtrl(QWidget* parent)
    : QWidget(parent)
{
    SetTipText(QObject::tr("前进"), QObject::tr("后退"), QObject::tr("左转"), QObject::tr("右转"));
    UpdateLayout();
    // Hover tips need moves without a button held.
    setMouseTracking(true);
}

void CJoystickCtrl::SetRunningState(int code)
{
    // Sets the state from outside without emitting RunningStateChanged; a code of 0 also releases
    // an enabled clutch.
    if (code == m_nRunningState)
        return;
    m_nRunningState = code;
    if (code == 0 && m_bEnableClutch) {
        m_bClutchEngaged = false;
        m_nLastAxialState = 0;
    }
    update();
}

void CJoystickCtrl::NotifyRunningState(int code)
{
    // Emits only when the code differs from the current one.
    if (code != m_nRunningState)
        ChangeRunningState(code);
}

void CJoystickCtrl::ChangeRunningState(int code)
{
    m_nRunningState = code;
    emit RunningStateChanged();
    // Only codes 0, 1 and 2 (stop, up, down) are kept as the axial code that a released turn falls
    // back to.
    if (code >= 0 && code <= 2)
        m_nLastAxialState = code;
}

void CJoystickCtrl::SetTipText(const QString& forward, const QString& back, const QString& left, const QString& right)
{
    m_mapTipText[kForward] = forward;
    m_mapTipText[kBack] = back;
    m_mapTipText[kLeft] = left;
    m_mapTipText[kRight] = right;
}

void CJoystickCtrl::SetClutchEnabled(bool enabled)
{
    if (enabled == m_bEnableClutch)
        return;
    // Switching the clutch either way resets the state to 0 and emits, so listeners see a stop.
    m_nRunningState = 0;
    m_nLastAxialState = 0;
    m_bEnableClutch = enabled;
    update();
    emit RunningStateChanged();
}

void CJoystickCtrl::SetDirectionMode(int mode)
{
    m_nDirectionMode = mode;
}

void CJoystickCtrl::SetDrawGlyphs(bool draw)
{
    m_bDrawGlyphs = draw;
}

void CJoystickCtrl::SetArrowGlyphs(QChar forward, QChar back, QChar left, QChar right)
{
    m_chArrowGlyph[0] = forward;
    m_chArrowGlyph[1] = back;
    m_chArrowGlyph[2] = left;
    m_chArrowGlyph[3] = right;
}

void CJoystickCtrl::SetCornerGlyph(QChar glyph, int side)
{
    m_chCornerGlyph = glyph;
    m_nCornerGlyphSide = side;
}

void CJoystickCtrl::SetBackgroundColor(const QColor& color)
{
    m_colorBackground = color;
}

void CJoystickCtrl::UpdateLayout()
{
    const int w = width();
    const int h = height();
    // The circle is the largest square that fits, inset by the margin; e.g. a 200×300 widget gives
    // side 180, left 10 and top (300-200)/2+10 = 60.
    const int side = qMin(w, h) - 2 * kCircleMargin;
    int left;
    int top;
    if (h >= w) {
        left = kCircleMargin;
        top = (h - w) / 2 + kCircleMargin;
    } else {
        left = (w - h) / 2 + kCircleMargin;
        top = kCircleMargin;
    }
    const int right = left + side - 1;
    const int bottom = top + side - 1;
    // In that example right is 189 and bottom is 239.
    m_rcCircle = QRect(QPoint(left, top), QPoint(right, bottom));

    // Integer division; the example's centre is (99, 149).
    m_ptCenter = QPointF((left + right) / 2, (top + bottom) / 2);
    m_ptKnob = m_ptCenter;

    // The knob radius is a fifth of the side, 36 in the example, and the home rectangle is 72
    // pixels square around the centre.
    const int r = side / 5;
    m_dKnobRadius = r;
    m_rcKnobHome = QRectF(m_ptCenter.x() - r, m_ptCenter.y() - r, 2 * r, 2 * r);

    // Each arrow area is a square a quarter of the side (45 in the example), centred on the
    // circle's top, bottom, left and right edges, in that order.
    const int q = side / 4;
    const double half = q * 0.5;
    const double cx = m_ptCenter.x();
    const double cy = m_ptCenter.y();
    m_rcArea[0] = QRectF(cx - half, top, q, q);
    m_rcArea[1] = QRectF(cx - half, bottom - q, q, q);
    m_rcArea[2] = QRectF(left, cy - half, q, q);
    m_rcArea[3] = QRectF(right - q, cy - half, q, q);
}

int CJoystickCtrl::GetDirection() const
{
    // Inside one knob radius of the centre the knob is in the dead zone and gives no direction.
    if (QLineF(m_ptCenter, m_ptKnob).length() < m_dKnobRadius)
        return 0;

    const float dx = float(m_ptKnob.x() - m_ptCenter.x());
    const float dy = float(m_ptKnob.y() - m_ptCenter.y());
    // Counter-clockwise from the right, up at 90; screen y grows downward.
    float angle = 0;
    if (dx == 0) {
        angle = dy > 0 ? 270 : 90;
    } else {
        // atan of |dy/dx| in degrees gives 0 to 90, which the sign tests below place in the right
        // quadrant.
        const float t = float(std::atan(std::fabs(dy / dx)) * 180 / 3.1415926);
        if (dx < 0)
            angle = dy <= 0 ? 180 - t : 180 + t;
        else
            angle = dy < 0 ? t : 360 - t;
    }
    angle = std::fmod(angle, 360.0f);

    if (m_nDirectionMode == 4) {
        // Shifting by 45 makes each 90-degree sector start at 0; e.g. angle 90 gives 135,
        // ceil(1.5) - 1 = 1 and code 1. At exactly 315 the shift wraps to 0, which gives 0.
        const float r = std::fmod(angle + 45, 360.0f);
        if (r == 0)
            return 0;
        static const int kFourWay[] = {4, 1, 3, 2};
        return kFourWay[qBound(0, int(std::ceil(r / 90)) - 1, 3)];
    }
    if (m_nDirectionMode == 8) {
        // Same scheme in 45-degree sectors; e.g. angle 45 gives 67.5, ceil(1.5) - 1 = 1 and code
        // 6, and angle 135 gives code 5.
        const float r = std::fmod(angle + 22.5f, 360.0f);
        if (r == 0)
            return 0;
        static const int kEightWay[] = {4, 6, 1, 5, 3, 7, 2, 8};
        return kEightWay[qBound(0, int(std::ceil(r / 45)) - 1, 7)];
    }
    return 0;
}

QPointF CJoystickCtrl::ClampToCircle(const QPointF& point) const
{
    // The knob's centre may go at most half the circle width less one knob radius from the centre
    // (54 in the example), so the whole knob stays inside the circle.
    const double limit = m_rcCircle.width() / 2 - m_dKnobRadius;
    const double distance = QLineF(m_ptCenter, point).length();
    if (distance <= limit)
        return point;
    // A point past the limit is pulled in along its own ray; e.g. 108 away is scaled by 54/108
    // onto the limit.
    const QPointF clamped = m_ptCenter + (point - m_ptCenter) * (limit / distance);
    return QPointF(float(clamped.x()), float(clamped.y()));
}

void CJoystickCtrl::UpdateRunningState()
{
    const int direction = GetDirection();
    if (m_bEnableClutch && !m_bClutchEngaged) {
        // Disengaged: the knob moves but gives no direction.
        if (m_nRunningState != 0)
            ChangeRunningState(0);
        return;
    }
    // Only reached while the clutch is engaged or disabled, so direction 0 with the clutch on
    // means the knob was let go.
    if (m_bEnableClutch && direction == 0) {
        // Engaged and let go: forward and back go on, a turn ends in the
        // axial code it came from.
        if (m_nRunningState >= 3 && m_nRunningState != m_nLastAxialState)
            ChangeRunningState(m_nLastAxialState);
        return;
    }
    if (direction != m_nRunningState)
        ChangeRunningState(direction);
}

void CJoystickCtrl::OnKnobDoubleClick(const QPoint& point)
{
    // Only a double press on the knob's home rectangle does anything.
    if (!m_rcKnobHome.contains(point))
        return;
    if (!m_bEnableClutch) {
        emit DoubleClick();
    } else if (m_bClutchEngaged) {
        m_bClutchEngaged = false;
        if (m_nRunningState != 0)
            ChangeRunningState(0);
    } else {
        m_bClutchEngaged = true;
    }
    update();
}

void CJoystickCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    // RegisterPress decides from m_bClickArmed and m_timeLastPress whether this press completes a
    // double press.
    if (PressTiming::RegisterPress(m_bClickArmed, m_timeLastPress))
        OnKnobDoubleClick(point);
    // A drag starts only when the press lands on the knob's home rectangle.
    if (m_rcKnobHome.contains(point)) {
        m_bPressed = true;
        m_ptKnob = point;
        update();
        UpdateRunningState();
    }
}

void CJoystickCtrl::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_bPressed)
        return;
    // Letting go puts the knob back at the centre, so the direction becomes 0 and the let-go rule
    // in UpdateRunningState applies.
    m_ptKnob = m_ptCenter;
    m_bPressed = false;
    update();
    UpdateRunningState();
}

void CJoystickCtrl::mouseDoubleClickEvent(QMouseEvent*)
{
}

void CJoystickCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    if (!m_bPressed) {
        // Because of mouse tracking, moves with no button held only show the tip of the area under
        // the pointer.
        ShowTip(point);
        return;
    }
    m_ptKnob = ClampToCircle(point);
    update();
    UpdateRunningState();
}

void CJoystickCtrl::resizeEvent(QResizeEvent*)
{
    UpdateLayout();
}

void CJoystickCtrl::ShowTip(const QPoint& point)
{
    QString text;
    for (int key = kForward; key <= kRight; ++key) {
        // Area index key - 1 pairs each tip text with the area for the same key.
        if (m_rcArea[key - 1].contains(point)) {
            text = m_mapTipText.value(key);
            break;
        }
    }
    if (!text.isEmpty())
        QToolTip::showText(mapToGlobal(point), text, this);
}

void CJoystickCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.setBrush(m_colorBackground);
    painter.drawEllipse(m_rcCircle);

    if (m_chCornerGlyph != kNoGlyph)
        DrawCornerGlyph(painter);

    if (m_bDrawGlyphs)
        DrawArrowGlyphs(painter);
    else
        DrawArrows(painter);

    UpdateKnobPixmap();
    // The pixmap's top-left corner is the knob's centre less one radius, which centres it on the
    // knob.
    painter.drawPixmap(QPointF(m_ptKnob.x() - m_dKnobRadius, m_ptKnob.y() - m_dKnobRadius), m_pixKnob);
}

void CJoystickCtrl::DrawCornerGlyph(QPainter& painter)
{
    const int size = m_rcCircle.width() / 6;
    const int top = m_rcCircle.bottom() - size;
    const bool leftSide = m_nCornerGlyphSide == 1;
    // Side 1 puts the glyph at the circle's left edge; any other value puts it at the right, each
    // pushed one margin outward.
    const int left = leftSide ? m_rcCircle.left() - kCircleMargin : m_rcCircle.right() + kCircleMargin - size;
    QFont font = IconHelper::Instance()->Font();
    font.setPixelSize(qMax(size, 1));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(left, top, size, size), (leftSide ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                     QString(m_chCornerGlyph));
}

void CJoystickCtrl::DrawArrowGlyphs(QPainter& painter)
{
    QFont font = IconHelper::Instance()->Font();
    font.setPixelSize(qMax(int(m_dKnobRadius), 1));
    painter.setFont(font);
    for (int key = kForward; key <= kRight; ++key) {
        // The arrow for the current running state is drawn with the highlighted pen.
        painter.setPen(ControlPens::AreaPen(m_nRunningState == key));
        painter.drawText(m_rcArea[key - 1], Qt::AlignCenter, QString(m_chArrowGlyph[key - 1]));
    }
}

void CJoystickCtrl::DrawArrows(QPainter& painter)
{
    // Chevron ends relative to the area's centre, per key.
    static const QPoint kEnds[4][2] = {
        {{-kChevronArm, kChevronArm}, {kChevronArm, kChevronArm}},
        {{-kChevronArm, -kChevronArm}, {kChevronArm, -kChevronArm}},
        {{kChevronArm, -kChevronArm}, {kChevronArm, kChevronArm}},
        {{-kChevronArm, -kChevronArm}, {-kChevronArm, kChevronArm}},
    };
    for (int key = kForward; key <= kRight; ++key) {
        painter.setPen(ControlPens::AreaPen(m_nRunningState == key));
        const QPointF centre = m_rcArea[key - 1].center();
        painter.drawLine(centre, centre + kEnds[key - 1][0]);
        painter.drawLine(centre, centre + kEnds[key - 1][1]);
    }
}

void CJoystickCtrl::UpdateKnobPixmap()
{
    QColor ring = m_bPressed ? KnobPixmap::PressedRing() : KnobPixmap::RestRing();
    if (m_bEnableClutch && !m_bClutchEngaged)
        ring = QColor(255, 0, 0, 63);
    m_pixKnob = KnobPixmap::Make(m_dKnobRadius, ring);
}
