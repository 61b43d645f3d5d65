/*
 * A painted on/off switch: a knob slides along a track drawn in one of three shapes, or else the
 * widget shows one of two pictures. A click flips the state, emits checkedChanged and starts a 5
 * ms timer whose updateValue steps the knob towards its target and repaints until it arrives,
 * while setChecked jumps there at once. Colours, texts, gap and corner radius are plain fields
 * that each setter stores and then repaints. The program profile chooses at construction between a
 * flat look and a shaded look with gradients and grey for a disabled switch.
 */
#include "widgets/QSwitchButton.h"

#include "ProgramProfile.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTimer>

namespace {
const int kSlideIntervalMs = 5;
const int kStepDivisor = 50;

// White blended towards the colour by t, every channel alpha included.
QColor BlendFromWhite(const QColor& colour, double t)
{
    // Each channel moves linearly from 255 at t 0 to the colour's own value at t 1; a red of 55 at
    // t 0.5 becomes 255 + (55 - 255) * 0.5 = 155.
    auto channel = [t](int target) { return static_cast<int>(255 + (target - 255) * t); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()), channel(colour.alpha()));
}
} // namespace

QSwitchButton::QSwitchButton(QWidget* parent)
    : QWidget(parent)
    , m_strImageOff(QStringLiteral(":/image/btncheckoff1.png"))
    , m_strImageOn(QStringLiteral(":/image/btncheckon1.png"))
    , m_bFlatLook(ProgramProfile::current().switchLook() == ProgramProfile::SwitchLook::Flat)
{
    // Computed while the widget still has its initial size; resizes and presses compute it again.
    m_nSlideStep = SlideStep();
    m_pSlideTimer = new QTimer(this);
    m_pSlideTimer->setInterval(kSlideIntervalMs);
    connect(m_pSlideTimer, &QTimer::timeout, this, &QSwitchButton::updateValue);

    if (m_bFlatLook) {
        setFont(QFont(QStringLiteral("Microsoft Yahei"), 10));
    } else {
        QFont own = font();
        own.setPointSize(12);
        setFont(own);
    }
    // The default labels are the same for both looks; setText replaces both.
    m_strTextOff = QStringLiteral("OFF");
    m_strTextOn = QStringLiteral("ON");
    update();
}

QSwitchButton::~QSwitchButton() = default;

int QSwitchButton::SlideStep() const
{
    // Narrow buttons would get a step of 0 and never arrive.
    return qMax(1, width() / kStepDivisor);
}

int QSwitchButton::EndPosition(bool checked, int current) const
{
    if (!checked)
        return 0;
    switch (m_eButtonStyle) {
    case SwitchBlock:
        return width() - width() / 2;
    case SwitchInsetKnob:
        return width() - height();
    case SwitchOuterKnob:
        return width() - height() + m_nSpace;
    case SwitchPicture:
        break;
    }
    return current;
}

void QSwitchButton::updateValue()
{
    // Steps may overshoot before the clamp: with target 70 and step 3, the position goes 0, 3, ...
    // 69, 72, then the next tick sets 70 and stops the timer. Turning off mirrors this downwards
    // towards 0.
    if (m_bChecked) {
        if (m_nKnobPos < m_nKnobTarget) {
            m_nKnobPos += m_nSlideStep;
        } else {
            m_nKnobPos = m_nKnobTarget;
            m_pSlideTimer->stop();
        }
    } else {
        if (m_nKnobPos > m_nKnobTarget) {
            m_nKnobPos -= m_nSlideStep;
        } else {
            m_nKnobPos = m_nKnobTarget;
            m_pSlideTimer->stop();
        }
    }
    update();
}

void QSwitchButton::setChecked(bool checked)
{
    // Without a change nothing is emitted, so setting the current state again is silent.
    if (m_bChecked == checked)
        return;
    m_bChecked = checked;
    emit checkedChanged(checked);
    // A programmatic change jumps: position and target both go to the end, and a timer still
    // running from a click stops at its next tick because nothing is left to travel.
    m_nKnobPos = EndPosition(checked, m_nKnobPos);
    m_nKnobTarget = m_nKnobPos;
    update();
}

void QSwitchButton::setButtonStyle(QSwitchButton::ButtonStyle buttonStyle)
{
    m_eButtonStyle = buttonStyle;
    update();
}

void QSwitchButton::setBgColor(QColor bgColorOff, QColor bgColorOn)
{
    m_bgColorOff = bgColorOff;
    m_bgColorOn = bgColorOn;
    update();
}

void QSwitchButton::setSliderColor(QColor sliderColorOff, QColor sliderColorOn)
{
    m_sliderColorOff = sliderColorOff;
    m_sliderColorOn = sliderColorOn;
    update();
}

void QSwitchButton::setTextColor(QColor textColorOff, QColor textColorOn)
{
    m_textColorOff = textColorOff;
    m_textColorOn = textColorOn;
    update();
}

void QSwitchButton::setText(QString textOff, QString textOn)
{
    m_strTextOff = textOff;
    m_strTextOn = textOn;
    update();
}

void QSwitchButton::setImage(QString imageOff, QString imageOn)
{
    m_strImageOff = imageOff;
    m_strImageOn = imageOn;
    update();
}

void QSwitchButton::setSpace(int space)
{
    m_nSpace = space;
    update();
}

void QSwitchButton::setRectRadius(int rectRadius)
{
    m_nRectRadius = rectRadius;
    update();
}

void QSwitchButton::setTickCrossFlag(bool bFlag)
{
    m_bTickCross = bFlag;
    update();
}

void QSwitchButton::setOnlyRead(bool bOnlyRead)
{
    // Only mousePressEvent reads this flag; setChecked still works on a read-only switch, and
    // painting does not change.
    m_bReadOnly = bOnlyRead;
}

void QSwitchButton::mousePressEvent(QMouseEvent*)
{
    if (m_bReadOnly)
        return;
    // The state flips at once while the knob still stands at the old end, so the track colour and
    // the text already show the new state during the slide.
    m_bChecked = !m_bChecked;
    // Listeners hear of the new state before the knob starts to move.
    emit checkedChanged(m_bChecked);
    // width / 50, so a 200-wide switch moves 4 pixels per 5 ms tick.
    m_nSlideStep = SlideStep();
    // The old target is passed only as the fallback for the picture style, where it stays
    // unchanged.
    m_nKnobTarget = EndPosition(m_bChecked, m_nKnobTarget);
    m_pSlideTimer->start();
}

void QSwitchButton::resizeEvent(QResizeEvent*)
{
    m_nSlideStep = SlideStep();
    // A resize puts the knob at the end for the new size at once, since the old position belongs
    // to the old width.
    m_nKnobPos = EndPosition(m_bChecked, m_nKnobPos);
    update();
}

QColor QSwitchButton::TrackColor() const
{
    // Only the shaded look greys a disabled switch; the flat look keeps its colours.
    if (!m_bFlatLook && !isEnabled())
        return Qt::gray;
    return m_bChecked ? m_bgColorOn : m_bgColorOff;
}

QColor QSwitchButton::KnobColor() const
{
    if (!m_bFlatLook && !isEnabled())
        return QColor(Qt::gray).darker(120);
    return m_bChecked ? m_sliderColorOn : m_sliderColorOff;
}

QRect QSwitchButton::KnobRect() const
{
    const int w = width();
    const int h = height();
    switch (m_eButtonStyle) {
    case SwitchBlock:
        // The block knob is half the width less the gap on both sides, inset by m_nSpace all
        // round.
        return QRect(m_nKnobPos + m_nSpace, m_nSpace, w / 2 - 2 * m_nSpace, h - 2 * m_nSpace);
    case SwitchInsetKnob:
        // A round knob inset by the gap; in a 100 by 30 switch with space 2 it is 26 square at x =
        // position + 2.
        return QRect(m_nKnobPos + m_nSpace, m_nSpace, h - 2 * m_nSpace, h - 2 * m_nSpace);
    case SwitchOuterKnob:
        // This knob is taller than its track, which is inset by m_nSpace: with height 30 and space
        // 4, the track spans y 4 to 26 and the knob spans y 2 to 28.
        return QRect(m_nKnobPos, m_nSpace / 2, h - m_nSpace, h - m_nSpace);
    case SwitchPicture:
        break;
    }
    return QRect();
}

void QSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture style draws only the pixmap; the track, knob and text are skipped.
    if (m_eButtonStyle == SwitchPicture) {
        DrawPicture(painter);
        return;
    }
    DrawTrack(painter);
    DrawKnob(painter);
    DrawText(painter);
}

void QSwitchButton::DrawTrack(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    const QColor colour = TrackColor();
    painter.setPen(Qt::NoPen);
    if (m_bFlatLook) {
        painter.setBrush(colour);
    } else {
        const QRect area = rect();
        // A vertical gradient from 5% to 95% of the height, darker at the top, repeating beyond
        // those bounds.
        QLinearGradient gradient(w / 2, static_cast<int>(area.top() + h * 0.05), w / 2,
                                 static_cast<int>(area.bottom() - h * 0.05));
        gradient.setSpread(QGradient::RepeatSpread);
        gradient.setColorAt(0, colour.darker(150));
        gradient.setColorAt(1, colour);
        painter.setBrush(gradient);
    }

    switch (m_eButtonStyle) {
    case SwitchBlock:
        painter.drawRoundedRect(rect(), m_nRectRadius, m_nRectRadius, Qt::AbsoluteSize);
        break;
    case SwitchInsetKnob: {
        const int r = h / 2;
        QPainterPath path;
        // Left semicircle from top to bottom, bottom edge, right semicircle back up, then the top
        // edge: a pill whose ends have radius h/2.
        path.moveTo(r, 0);
        path.arcTo(QRectF(0, 0, h, h), 90, 180);
        path.lineTo(w - r, h);
        path.arcTo(QRectF(w - h, 0, h, h), 270, 180);
        path.lineTo(r, 0);
        painter.drawPath(path);
        break;
    }
    case SwitchOuterKnob:
        painter.drawRoundedRect(QRect(m_nSpace, m_nSpace, w - 2 * m_nSpace, h - 2 * m_nSpace), m_nRectRadius,
                                m_nRectRadius);
        break;
    case SwitchPicture:
        break;
    }
}

void QSwitchButton::DrawKnob(QPainter& painter) const
{
    const QColor colour = KnobColor();
    const QRect knob = KnobRect();
    painter.setPen(Qt::NoPen);
    // The block knob is a rounded rectangle in either look; round knobs are plain in the flat look
    // and shaded otherwise.
    if (m_eButtonStyle == SwitchBlock) {
        painter.setBrush(colour);
        painter.drawRoundedRect(knob, m_nRectRadius, m_nRectRadius);
    } else if (m_bFlatLook) {
        painter.setBrush(colour);
        painter.drawEllipse(knob);
    } else {
        const QPointF centre = QRectF(knob).center();
        const int radius = knob.width() / 2;
        // The focal point sits half a radius up and left of the centre, and the stops fade from
        // white there to the knob colour at the rim.
        QRadialGradient gradient(centre, radius, QPointF(centre.x() - radius / 2, centre.y() - radius / 2));
        for (double stop : {0.0, 0.2, 0.9, 0.95, 1.0})
            gradient.setColorAt(stop, BlendFromWhite(colour, stop));
        painter.setBrush(gradient);
        painter.drawEllipse(knob);
    }
    if (m_bTickCross)
        DrawTickCross(painter, knob);
}

void QSwitchButton::DrawTickCross(QPainter& painter, const QRect& knob) const
{
    const int w = knob.width();
    const int h = knob.height();
    const QPointF c = QRectF(knob).center();
    // The mark takes the track colour, grey included for a disabled shaded switch, with a pen a
    // tenth of the knob width.
    painter.setPen(QPen(TrackColor(), w / 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    if (m_bChecked) {
        QPainterPath tick;
        // The tick starts left of the centre, dips to a quarter of the height below it and ends
        // right of it, a fifth of the height above.
        tick.moveTo(c.x() - 0.3464 * w, c.y());
        tick.lineTo(c.x(), c.y() + h / 4);
        tick.lineTo(c.x() + 0.3464 * w, c.y() - 0.2 * h);
        painter.drawPath(tick);
    } else {
        // The cross spans a fifth of the knob's width and height each way from the centre.
        const int dx = w / 5;
        const int dy = h / 5;
        painter.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() + dy));
        painter.drawLine(QPointF(c.x() + dx, c.y() - dy), QPointF(c.x() - dx, c.y() + dy));
    }
}

void QSwitchButton::DrawText(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    QRect area;
    if (m_bFlatLook) {
        // In the flat look the areas are fixed halves adjusted by the gap, on the left when on and
        // on the right when off. With width 100 and space 2, on covers x 0 to 54 and off covers x
        // 50 to 98.
        area = m_bChecked ? QRect(0, 0, w / 2 + 2 * m_nSpace, h) : QRect(w / 2, 0, w / 2 - m_nSpace, h);
    } else {
        int knobSpan = h;
        // For example, a SwitchInsetKnob 100 by 30 with space 2 has a knob span of 26, so the on
        // text fills x 0 to 74 and the off text fills x 26 to 100.
        if (m_eButtonStyle == SwitchBlock)
            knobSpan = w / 2 - 2 * m_nSpace;
        else if (m_eButtonStyle == SwitchInsetKnob)
            knobSpan = h - 2 * m_nSpace;
        // The text stands on the side the knob has left.
        area = m_bChecked ? QRect(0, 0, w - knobSpan, h) : QRect(knobSpan, 0, w - knobSpan, h);
    }
    painter.setPen(m_bChecked ? m_textColorOn : m_textColorOff);
    painter.drawText(area, Qt::AlignCenter, m_bChecked ? m_strTextOn : m_strTextOff);
}

void QSwitchButton::DrawPicture(QPainter& painter) const
{
    const QPixmap picture(m_bChecked ? m_strImageOn : m_strImageOff);
    // A path that gives no pixmap leaves the widget blank.
    if (picture.isNull())
        return;
    const QPoint centre = rect().center();
    // Drawn centred at its natural size without scaling, so a picture larger than the widget is
    // cut off at the widget's edges.
    painter.drawPixmap(centre.x() - picture.width() / 2, centre.y() - picture.height() / 2, picture);
}
