#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The bold face of every dial text, and text placed by its centre.
namespace GaugeText {

QFont DialFont(qreal pointSize);
// Draws one line of `text` in the painter's font centred on `centre`.
void DrawCentred(QPainter* painter, const QPointF& centre, const QString& text);

} // namespace GaugeText
