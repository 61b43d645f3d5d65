#pragma once

#include <QGraphicsLineItem>
#include <QStringList>

// The compass scale above an unrolled picture of the pipe wall: ticks at the
// start, the quarters and the end of its horizontal line, named N, E, S, W
// and N again. It keeps the plain line item's type.
class GraphicsTopScaleItem : public QGraphicsLineItem
{
public:
    explicit GraphicsTopScaleItem(const QLineF& line, QGraphicsItem* parent = nullptr);

    // Height of the band above the line that the ticks and names take.
    static constexpr qreal kBandHeight = 120.0;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const qreal m_tickHeight = 30.0;
    const QStringList m_labels {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W"),
                                QStringLiteral("N")};
};
