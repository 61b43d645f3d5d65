#pragma once

#include <QGraphicsLineItem>

// The depth scale left of an unrolled picture of the pipe wall, along a
// vertical line drawn top end first. Values are in ten-thousandths of a
// metre; a tick every step of 200 (2 cm), a longer one with the depth in
// metres every fifth step, and the end value at the bottom. It keeps the
// plain line item's type.
class GraphicsLeftScaleItem : public QGraphicsLineItem
{
public:
    explicit GraphicsLeftScaleItem(QGraphicsItem* parent = nullptr);

    // Width of the band left of the line that the ticks and labels take.
    static constexpr int kBandWidth = 300;
    // Values from one tick to the next.
    static constexpr int kStep = 200;

    void setStartValue(double value);
    double startValue() const { return m_dStartValue; }
    // Also spreads the steps from the start to this value over the line.
    void setEndValue(double value);
    double pixelsPerStep() const { return m_dPixelsPerStep; }

    // The height at which a value lies in the layout, whose picture starts
    // below the compass scale's band.
    double valueToPosition(int value) const;
    // The value at a pixel counted from the start of the depth scale, whole
    // values toward zero; the start value when the scale has no steps.
    int positionToValue(int pixel) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double m_dStartValue = 0;
    double m_dEndValue = 0;
    double m_dPixelsPerStep = 1.0;
};
