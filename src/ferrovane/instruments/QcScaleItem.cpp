/*
 * Keeps a value range and a degree range and maps one onto the other linearly. Each setter checks
 * the new range before storing anything, so a call that throws leaves the old range in place.
 */
#include "QcScaleItem.h"

QcScaleItem::QcScaleItem(QObject* parent)
    : QcItem(parent)
{
}

void QcScaleItem::SetValueRange(float minValue, float maxValue)
{
    // The negated test also refuses NaN, because any comparison with NaN is false; equal ends are
    // refused too.
    if (!(maxValue > minValue))
        throw ValueRangeError;
    m_minValue = minValue;
    m_maxValue = maxValue;
}

void QcScaleItem::SetDegreeRange(float minDegree, float maxDegree)
{
    if (!(maxDegree > minDegree))
        throw DegreeRangeError;
    m_minDegree = minDegree;
    m_maxDegree = maxDegree;
}

void QcScaleItem::SetMinValue(float value)
{
    if (!(value < m_maxValue))
        throw ValueRangeError;
    m_minValue = value;
    Update();
}

void QcScaleItem::SetMaxValue(float value)
{
    if (!(value > m_minValue))
        throw ValueRangeError;
    m_maxValue = value;
    Update();
}

void QcScaleItem::SetMinDegree(float degree)
{
    if (!(degree < m_maxDegree))
        throw DegreeRangeError;
    m_minDegree = degree;
    Update();
}

void QcScaleItem::SetMaxDegree(float degree)
{
    if (!(degree > m_minDegree))
        throw DegreeRangeError;
    m_maxDegree = degree;
    Update();
}

float QcScaleItem::GetDegFromValue(float value) const
{
    // Nothing is clamped, so values outside the range extrapolate. With the defaults, 50 maps to
    // -45 + 50 * 270 / 100 = 90 degrees.
    return m_minDegree + (value - m_minValue) * (m_maxDegree - m_minDegree) / (m_maxValue - m_minValue);
}

QVector<float> QcScaleItem::StepValues(float step) const
{
    QVector<float> values;
    // A step of zero, below zero or NaN gives no values instead of an endless loop. With the
    // defaults, a step of 10 gives the 11 values 0 to 100.
    if (!(step > 0))
        return values;
    for (float v = m_minValue; v <= m_maxValue; v += step)
        values.append(v);
    return values;
}
