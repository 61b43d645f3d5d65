#pragma once

#include "QcItem.h"

#include <QVector>

// An item drawn along a scale: values from m_minValue to m_maxValue map
// linearly onto dial angles from m_minDegree to m_maxDegree.
class QcScaleItem : public QcItem
{
    Q_OBJECT

public:
    explicit QcScaleItem(QObject* parent = nullptr);

    // The range setters throw QcItem::Error when the range would be empty or
    // reversed.
    // These two do not repaint.
    void SetValueRange(float minValue, float maxValue);
    void SetDegreeRange(float minDegree, float maxDegree);
    // These four repaint.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetMinDegree(float degree);
    void SetMaxDegree(float degree);

    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    float MinDegree() const { return m_minDegree; }
    float MaxDegree() const { return m_maxDegree; }

    float GetDegFromValue(float value) const;
    // The values from the minimum in steps of `step` up to the maximum.
    QVector<float> StepValues(float step) const;

protected:
    float m_minValue = 0;
    float m_maxValue = 100;
    float m_minDegree = -45;
    float m_maxDegree = 225;
};
