/*
 * Paints an attitude indicator. Draw turns the pitch into a pixel offset of the horizon's centre,
 * and HorizonAngle finds where that moved horizon meets the rim. DrawHorizon fills sky and ground
 * as two chords split at that angle, and then the ladder and bezel ticks are drawn over them. Draw
 * sets m_pitchOffset before HorizonAngle reads it.
 */
#include "QcAttitudeMeter.h"

#include "GaugeText.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <cstdlib>

QcAttitudeMeter::QcAttitudeMeter(QObject* parent)
    : QcItem(parent)
{
}

void QcAttitudeMeter::SetCurrentRoll(float roll)
{
    m_roll = roll;
    Update();
}

void QcAttitudeMeter::SetCurrentPitch(float pitch)
{
    m_pitch = -pitch;
    Update();
}

void QcAttitudeMeter::Draw(QPainter* painter)
{
    const QRectF square = ResetRect();
    const QRectF circle = AdjustRect(m_position);
    const qreal r = GetRadius(circle);
    // A negative stored pitch scales slightly less. With r 100, a stored pitch of 10 lifts the
    // centre 15 pixels, and one of -10 lowers it 13.5.
    m_pitchOffset = m_pitch * r * (m_pitch < 0 ? 0.0135 : 0.015);
    const QPointF movedCentre = circle.center() - QPointF(0, m_pitchOffset);

    DrawHorizon(painter, square, circle, HorizonAngle(circle, movedCentre));
    DrawPitchLadder(painter, movedCentre, r);
    DrawBezel(painter, circle);
}

float QcAttitudeMeter::HorizonAngle(const QRectF& circle, const QPointF& movedCentre) const
{
    const QPointF rollPoint = GetPoint(m_roll, circle) - QPointF(0, m_pitchOffset);
    QPointF direction = rollPoint - movedCentre;
    // Head for the widget's left edge along the horizon; an upright horizon
    // never reaches it and keeps the direction of the roll point.
    if (std::abs(direction.x()) > 1e-6 && -movedCentre.x() / direction.x() < 0)
        direction = -direction;

    const QPointF fromCentre = movedCentre - circle.center();
    const qreal r = GetRadius(circle);
    // Solves |fromCentre + t·direction| = r as a quadratic in t and takes the larger root, the rim
    // crossing ahead. With no roll or pitch the direction is (-r, 0), the root is 1 and the angle
    // is 0.
    const qreal a = QPointF::dotProduct(direction, direction);
    const qreal b = 2 * QPointF::dotProduct(fromCentre, direction);
    const qreal c = QPointF::dotProduct(fromCentre, fromCentre) - r * r;
    const qreal discriminant = b * b - 4 * a * c;
    const qreal along = discriminant >= 0 ? (-b + qSqrt(discriminant)) / (2 * a) : -1;
    if (along < 0) {
        // The horizon has left the dial: all ground when it went up, all
        // sky when it went down.
        return m_pitchOffset > 0 ? m_roll + 90 : m_roll - 90;
    }
    return GetAngle(movedCentre + direction * along, circle);
}

void QcAttitudeMeter::DrawHorizon(QPainter* painter, const QRectF& square, const QRectF& circle, float h)
{
    painter->setPen(Qt::NoPen);

    QColor blue(Qt::blue);
    blue.setAlphaF(0.5);
    QColor darkBlue(Qt::darkBlue);
    darkBlue.setAlphaF(0.5);
    QLinearGradient sky(square.topLeft(), square.bottomRight());
    sky.setColorAt(0, blue);
    sky.setColorAt(0.8, darkBlue);
    painter->setBrush(sky);
    // Qt angles are 180 minus the dial angle, in sixteenths. With h and roll both 0, the sky chord
    // runs clockwise from 9 o'clock over the top, and the ground chord covers the same half
    // counter-clockwise underneath.
    painter->drawChord(circle, qRound((180 - h) * 16), qRound((2 * h - 2 * m_roll - 180) * 16));

    QLinearGradient ground(square.topLeft(), square.bottomRight());
    ground.setColorAt(0, QColor(139, 119, 118));
    ground.setColorAt(0.8, QColor(139, 119, 101));
    painter->setBrush(ground);
    painter->drawChord(circle, qRound(-(h + 180) * 16), qRound((2 * h - 2 * m_roll + 180) * 16));
}

void QcAttitudeMeter::DrawPitchLadder(QPainter* painter, const QPointF& movedCentre, qreal r)
{
    painter->save();
    painter->translate(movedCentre);
    painter->rotate(m_roll);
    painter->setPen(QPen(Qt::white, r / 40));
    painter->setFont(GaugeText::DialFont(0.08 * r));
    // Rungs lie every 10 units up to 30 either side, k·r/70 from the moved centre, and are
    // labelled 15, 30 and 45. With r 100 the rung for k 20 lies 28.6 pixels out and is 40 wide.
    for (int k = -30; k <= 30; k += 10) {
        const qreal y = k * r / 70;
        const qreal half = std::abs(k) * 0.01 * r;
        painter->drawLine(QPointF(-half, y), QPointF(half, y));
        if (k == 0)
            continue;
        const QString text = QString::number(std::abs(k / 10 * 15));
        const qreal textHalf = painter->fontMetrics().horizontalAdvance(text) / 2.0;
        GaugeText::DrawCentred(painter, QPointF(-half - 0.1 * r - textHalf, y), text);
        GaugeText::DrawCentred(painter, QPointF(half + 0.1 * r + textHalf, y), text);
    }
    painter->restore();
}

void QcAttitudeMeter::DrawBezel(QPainter* painter, const QRectF& circle)
{
    const QPointF centre = circle.center();
    const auto drawTick = [&](float degree) {
        const QPointF rim = GetPoint(degree, circle);
        painter->drawLine(rim, rim + (centre - rim) * 0.1);
    };
    painter->setPen(QPen(Qt::white));
    // Thin ticks sit between 60 and 120, and thick ones at 9, 12 and 3 o'clock and at 30 and 150.
    for (float degree : {60, 70, 80, 100, 110, 120})
        drawTick(degree);
    painter->setPen(QPen(Qt::white, GetRadius(circle) / 30));
    for (float degree : {0, 90, 180, 30, 150})
        drawTick(degree);
}
