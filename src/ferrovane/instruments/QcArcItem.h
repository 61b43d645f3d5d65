#pragma once

#include "QcScaleItem.h"

#include <QColor>

// A thin arc over the whole scale.
class QcArcItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcArcItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    // Does not repaint.
    void SetColor(const QColor& color) { m_color = color; }

private:
    QColor m_color = Qt::black;
};
