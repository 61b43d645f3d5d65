#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

class QPainter;
class QWidget;

// One layer of a round dial. Every item draws inside the largest square
// centred in its gauge widget; its position is its radius in percent of that
// square's half side.
//
// Angles are the dial's own: degrees from the 9 o'clock direction of the
// centre, increasing clockwise (90 is 12 o'clock, 180 is 3 o'clock).
class QcItem : public QObject
{
    Q_OBJECT

public:
    // Thrown by the range setters of scale items; the item keeps its range.
    enum Error { ValueRangeError = 0, DegreeRangeError = 1 };

    explicit QcItem(QObject* parent = nullptr);

    virtual void Draw(QPainter* painter) = 0;
    virtual int Type();

    // Clamped to 0..100; repaints.
    void SetPosition(float position);
    float Position() const { return m_position; }
    QRectF Rect() const { return m_rect; }
    // Repaints the owning widget.
    void Update();

    // The item square, recomputed from the widget size.
    QRectF ResetRect();
    // The item square shrunk to a radius of `percent` of its half side.
    QRectF AdjustRect(float percent);
    static float GetRadius(const QRectF& rect);
    static QPointF GetPoint(float degree, const QRectF& rect);
    static float GetAngle(const QPointF& point, const QRectF& rect);

protected:
    // The widget takes over items made elsewhere.
    friend class QcGaugeWidget;

    // Draws the arc of `rect` from one dial angle clockwise to another.
    static void DrawClockwiseArc(QPainter* painter, const QRectF& rect, float fromDegree, float toDegree);

    QRectF m_rect;
    QWidget* m_parentWidget = nullptr;
    float m_position = 50;
};
