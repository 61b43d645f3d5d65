#include "sonar/model/ColorMapParam.h"

#include "records/XmlHelper.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

const QString kElement = QStringLiteral("ColorMapParam");

constexpr int kPaletteCount = 6;
constexpr int kLargestScale = 16;

// Low and high colour of each palette, in palette order.
const QRgb kEnds[kPaletteCount][2] = {
    {qRgb(0, 0, 72), qRgb(255, 0, 0)}, // rainbow
    {qRgb(0, 0, 0), qRgb(255, 255, 255)}, // grey
    {qRgb(0, 0, 0), qRgb(255, 0, 0)}, // red
    {qRgb(0, 0, 0), qRgb(0, 255, 0)}, // green
    {qRgb(0, 0, 0), qRgb(0, 0, 255)}, // blue
    {qRgb(255, 255, 255), qRgb(0, 0, 0)}, // greyscale negative
};

// Blue of the rainbow: a triangle wave with two peaks over the gradient,
// never below 72.
int rainbowBlue(int level)
{
    const int x = 4 * level;
    int blue = x;
    if (x > 765)
        blue = 1020 - x;
    else if (x > 510)
        blue = x - 510;
    else if (x > 255)
        blue = 510 - x;
    return qMax(blue, 72);
}

} // namespace

ColorMapParam::ColorMapParam()
{
    SetDefault();
}

void ColorMapParam::SetDefault()
{
    nImageNoiseReduction = 0;
    nImageGain = 255;
    nImageColorScale = 1;
    nImagePalette = 0;
    strListPaletteName =
        QCoreApplication::translate("QObject", "彩虹,灰色,红色,绿色,蓝色,灰度负片").split(QLatin1Char(','));
    UpdateColorTable();
}

void ColorMapParam::UpdateColorTable()
{
    if (nImageNoiseReduction >= nImageGain)
        nImageGain = nImageNoiseReduction + 1;
    const int floor = nImageNoiseReduction;
    const int ceiling = nImageGain;
    // Loading keeps both in range; a value set in code is taken at its edge.
    const int step = qBound(1, nImageColorScale, kLargestScale);
    const int palette = qBound(0, nImagePalette, kPaletteCount - 1);
    const int width = ceiling - floor;
    const int half = width / 2;
    // The levels are taken in extended precision and then cut: with a width
    // of 195 a step of 39 is level 50, where double precision gives 51.
    const long double levelPerValue = 255.0L / width;

    for (int i = 0; i < 256; ++i) {
        if (i <= floor) {
            m_ColorTable[i] = kEnds[palette][0];
            continue;
        }
        if (i >= ceiling) {
            m_ColorTable[i] = kEnds[palette][1];
            continue;
        }
        const int d = i - floor;
        const int q = d / step * step;
        const int v = static_cast<int>(q * levelPerValue);
        switch (palette) {
        case 0: {
            const int red = d < half ? 0 : static_cast<int>((d - half) / step * step * (2 * levelPerValue));
            const int green = 2 * v <= 255 ? 2 * v : 510 - 2 * v;
            m_ColorTable[i] = qRgb(red, qMin(green, 252), rainbowBlue(v));
            break;
        }
        case 1:
            m_ColorTable[i] = qRgb(v, v, v);
            break;
        case 2:
            m_ColorTable[i] = qRgb(v, 0, 0);
            break;
        case 3:
            m_ColorTable[i] = qRgb(0, v, 0);
            break;
        case 4:
            m_ColorTable[i] = qRgb(0, 0, v);
            break;
        default:
            m_ColorTable[i] = qRgb(255 - v, 255 - v, 255 - v);
            break;
        }
    }
}

QRgb ColorMapParam::ColorOf(int sample) const
{
    return m_ColorTable[static_cast<size_t>(qBound(0, sample, 255))];
}

bool ColorMapParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    // Only a hand-edited file holds these; the table divides by the step.
    nImageColorScale = qBound(1, nImageColorScale, kLargestScale);
    nImagePalette = qBound(0, nImagePalette, kPaletteCount - 1);
    return true;
}

void ColorMapParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}
