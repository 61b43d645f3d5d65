#pragma once

#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

// How far the darkest or lightest pixel of an area stands from the area's
// ground, the colour most of its pixels have, in grey levels: text that is
// there to read stands far from it.
inline int TextContrast(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, std::abs(qGray(it.key()) - qGray(ground)));
    return contrast;
}
