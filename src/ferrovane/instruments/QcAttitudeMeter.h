#pragma once

#include "QcItem.h"

// An attitude indicator: sky and ground split by a horizon that rolls with
// the roll angle and moves with the pitch, a pitch ladder and bezel ticks.
class QcAttitudeMeter : public QcItem
{
    Q_OBJECT

public:
    explicit QcAttitudeMeter(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    void SetCurrentRoll(float roll);
    // Stored negated: a nose-up pitch moves the horizon down.
    void SetCurrentPitch(float pitch);
    float CurrentRoll() const { return m_roll; }
    float CurrentPitch() const { return m_pitch; }

private:
    // The dial angle at which the moved horizon meets the rim on the side
    // of the widget's left edge.
    float HorizonAngle(const QRectF& circle, const QPointF& movedCentre) const;
    void DrawHorizon(QPainter* painter, const QRectF& square, const QRectF& circle, float horizonAngle);
    void DrawPitchLadder(QPainter* painter, const QPointF& movedCentre, qreal r);
    void DrawBezel(QPainter* painter, const QRectF& circle);

    float m_roll = 0;
    float m_pitch = 0;
    float m_pitchOffset = 0;
};
