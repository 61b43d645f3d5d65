#include "GaugeText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace GaugeText {

QFont DialFont(qreal pointSize)
{
    QFont font(QStringLiteral("Meiryo UI"));
    font.setWeight(75);
    // Dials far below their minimum size would ask for no size at all.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

void DrawCentred(QPainter* painter, const QPointF& centre, const QString& text)
{
    const QSizeF size = QFontMetricsF(painter->font()).size(Qt::TextSingleLine, text);
    const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    painter->drawText(box, Qt::AlignCenter, text);
}

} // namespace GaugeText
