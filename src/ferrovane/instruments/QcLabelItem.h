#pragma once

#include "QcItem.h"

#include <QColor>
#include <QString>

// A text centred on the point at its angle on the item's circle.
class QcLabelItem : public QcItem
{
    Q_OBJECT

public:
    explicit QcLabelItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
    void SetAngle(float angle);
    float Angle() const { return m_angle; }
    void SetText(const QString& text, bool repaint = true);
    QString Text() const { return m_text; }
    void SetColor(const QColor& color);
    QColor Color() const { return m_color; }

private:
    float m_angle = 270;
    QString m_text = QStringLiteral("%");
    QColor m_color = Qt::black;
};
