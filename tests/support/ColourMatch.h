#pragma once

#include <QRgb>
#include <QtGlobal>

// Whether two pixels are the same colour within `tolerance` per channel,
// alpha included. A translucent colour drawn into an image goes through
// premultiplied arithmetic whose rounding differs between the processor
// paths Qt picks (SSE, AVX2), so an exact compare fails on some machines.
inline bool SameColour(QRgb a, QRgb b, int tolerance = 1)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}
