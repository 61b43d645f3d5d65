#pragma once

#include "QcScaleItem.h"

#include <QColor>

// The scale's values written at every step, inside the rim.
class QcValuesItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcValuesItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    // Neither setter repaints.
    void SetStep(float step) { m_step = step; }
    void SetColor(const QColor& color) { m_color = color; }

private:
    float m_step = 10;
    QColor m_color = Qt::black;
};
