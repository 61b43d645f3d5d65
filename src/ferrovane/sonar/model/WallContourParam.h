#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

// The wall contour of one sonar frame: for every beam the sample index at
// which the pipe wall lies, the pipe centre found from it and the sediment
// measured against it. Indices and radii are in samples, widths and depths
// in millimetres.
class WallContourParam
{
public:
    // A document of its own, as the sonar file keeps it per frame.
    QString toXMLString() const;
    // Reads the first "WallContourParam" at any depth below `scope`. The
    // centre and the contour are replaced; the other values change only where
    // the text holds them.
    bool LoadFromXml(const QDomElement& scope);

    QVector<int> vecWallContour;
    // Beam index of the sediment surface; 0 when there is none.
    int nMudIndex = 0;
    int nMudWidth = 0;
    int nMudDepth = 0;
    int nClearWallContourD = 80;
    // Beam index of the centre's direction and its distance in samples.
    int ptCenter_x = 0;
    int ptCenter_y = 0;
    int nWallRadiusIndex = 0;
    // Largest and smallest echo at the contour points; computed, not stored.
    int nContourMaxValue = 0;
    int nContourMinValue = 0;

private:
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("nMudIndex"), self.nMudIndex);
        visit(QStringLiteral("nMudWidth"), self.nMudWidth);
        visit(QStringLiteral("nMudDepth"), self.nMudDepth);
        visit(QStringLiteral("nClearWallContourD"), self.nClearWallContourD);
        visit(QStringLiteral("nWallRadiusIndex"), self.nWallRadiusIndex);
        visit(QStringLiteral("ptCenter_x"), self.ptCenter_x);
        visit(QStringLiteral("ptCenter_y"), self.ptCenter_y);
        visit(QStringLiteral("strVecWallContour"), self.vecWallContour);
    }
};
