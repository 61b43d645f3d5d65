#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QVector>

// How the sonar head is commanded (scan radius from a fixed table, pulse
// width, receiver gain), the sound velocity that scales its beams, and the
// distance that stamps every recorded frame.
class SonarControlParam
{
public:
    SonarControlParam();

    // The defaults; the table is replaced, never extended. The distances stay.
    void SetDefault();
    // The index, kept inside the table, and the radius it selects. Every
    // change of the index goes through here so that the two always agree.
    void SetScanRadiusIndex(int index);

    // Reads index, pulse width and gain of the first "SonarControlParam" at
    // any depth below `scope`.
    bool LoadFromXml(const QDomElement& scope);
    // Appends "SonarControlParam" with the three stored settings.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    float fSonarDistance = 0; // m: raw - zero + start offset
    int nScanRadius = 220;
    int nScanRadiusIndex = 0;
    QVector<int> vecScanRadius;
    int nPulseWidth = 4;
    int nSignalGain = 210;
    int nSonicVelocity = 1500; // m/s
    float fZeroDistance = 0; // m
    float fRawDistance = 0; // m: the winch counter / 25000

private:
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("nScanRadiusIndex"), self.nScanRadiusIndex);
        visit(QStringLiteral("nPulseWidth"), self.nPulseWidth);
        visit(QStringLiteral("nSignalGain"), self.nSignalGain);
    }
};
