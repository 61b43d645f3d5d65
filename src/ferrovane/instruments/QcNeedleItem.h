#pragma once

#include "QcLabelItem.h"
#include "QcScaleItem.h"

#include <QColor>
#include <QPointer>
#include <QPolygonF>

// A needle pointing from the centre at the angle of its current value. An
// attached label shows the value as text.
class QcNeedleItem : public QcScaleItem
{
    Q_OBJECT

public:
    enum NeedleType { NeedleDiamond = 0, NeedleTriangle = 1, NeedleFeather = 2, NeedleTip = 3, NeedleCompass = 4 };

    explicit QcNeedleItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    // Clamped to the value range.
    void SetCurrentValue(float value);
    float CurrentValue() const { return m_currentValue; }
    void SetColor(const QColor& color);
    QColor Color() const { return m_color; }
    void SetLabel(QcLabelItem* label);
    QcLabelItem* Label() const { return m_label; }
    void SetNeedle(NeedleType type);

private:
    // The outline with its tip at distance `length` along +y.
    QPolygonF NeedleOutline(qreal length) const;

    QPolygonF m_needlePoly;
    float m_currentValue = 0;
    QColor m_color = Qt::black;
    NeedleType m_needleType = NeedleFeather;
    QPointer<QcLabelItem> m_label;
};
