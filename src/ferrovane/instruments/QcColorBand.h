#pragma once

#include "QcScaleItem.h"

#include <QColor>
#include <QList>
#include <QPair>

// Coloured bands along the scale, each ending at its value; the first starts
// at the scale's minimum angle. Values ascend.
class QcColorBand : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcColorBand(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    void SetColors(const QList<QPair<QColor, float>>& colors);
    QList<QPair<QColor, float>> Colors() const { return m_bandColors; }

private:
    QList<QPair<QColor, float>> m_bandColors;
};
