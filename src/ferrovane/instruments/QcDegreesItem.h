#pragma once

#include "QcScaleItem.h"

#include <QColor>

// A ring of ticks, one for every step of the scale.
class QcDegreesItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcDegreesItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    void SetStep(float step);
    float Step() const { return m_step; }
    void SetColor(const QColor& color);
    // Thin ticks of one pixel.
    void SetSubDegree(bool sub);

private:
    float m_step = 10;
    QColor m_color = Qt::black;
    bool m_subDegree = false;
};
