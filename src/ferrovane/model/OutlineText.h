#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Draws `text` in the painter's font, white inside a three-pixel black
// outline, starting at the rectangle's left edge with the baseline on its
// middle row.
void DrawOutlineText(QPainter* painter, QRect rect, QString text);
