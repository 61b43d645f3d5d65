#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QRgb>
#include <QStringList>

#include <array>

// Turns echo sample values into colours for every sonar image: a noise
// floor, a gain ceiling, a colour step and a palette, with the table of 256
// colours built from them.
class ColorMapParam
{
public:
    ColorMapParam();

    void SetDefault();
    // Rebuilds all 256 entries from the four settings; raises the ceiling in
    // the record when the floor has reached it.
    void UpdateColorTable();
    // The colour of a sample: values below 0 take entry 0, above 255 entry 255.
    QRgb ColorOf(int sample) const;

    // Reads the four settings of the first "ColorMapParam" at any depth below
    // `scope`, without rebuilding the table.
    bool LoadFromXml(const QDomElement& scope);
    // Appends "ColorMapParam" with the four settings.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    int nImageNoiseReduction = 0; // floor, 0..254
    int nImageGain = 255; // ceiling, 1..255
    int nImageColorScale = 1; // step, 1..16
    int nImagePalette = 0; // rainbow, grey, red, green, blue, greyscale negative
    QStringList strListPaletteName;
    std::array<QRgb, 256> m_ColorTable;

private:
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("nImageNoiseReduction"), self.nImageNoiseReduction);
        visit(QStringLiteral("nImageGain"), self.nImageGain);
        visit(QStringLiteral("nImageColorScale"), self.nImageColorScale);
        visit(QStringLiteral("nImagePalette"), self.nImagePalette);
    }
};
