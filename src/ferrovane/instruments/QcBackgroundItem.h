#pragma once

#include "QcItem.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPen>

// A filled disc shaded by a gradient along the dial's diagonal.
class QcBackgroundItem : public QcItem
{
    Q_OBJECT

public:
    explicit QcBackgroundItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    // A stop outside 0..1 is ignored.
    void AddColor(float stop, const QColor& color);
    // Does not repaint.
    void ClearColors();
    QList<QPair<float, QColor>> Colors() const { return m_colors; }

private:
    QPen m_pen {Qt::NoPen};
    QList<QPair<float, QColor>> m_colors;
};
