#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

// One inspection well. The report program keeps two per pipe section, the
// start well and the end well.
class CWellParam
{
public:
    CWellParam();

    // A well numbered strNum: a start well (bFirst) is a storm water inlet,
    // an end well "Others"; its defect kind follows its kind.
    void Init(const QString& strNum, bool bFirst);

    // Appends "WellParam" to `parent`.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;
    // Reads the fields found at any depth below `elem`, the "WellParam"
    // element itself, over the defaults of an unnamed start well.
    bool LoadFromXml(const QDomElement& elem);

    // The twelve well kinds, index = nWellType; built anew on every call so
    // an installed translation applies.
    static QStringList GetWellTypeList();
    // The kind's name; the first kind for an index outside the list.
    QString GetWellTypeText() const;

    QString strWellNum;
    int nWellType = 0;
    int nWellMeterial = 0;
    int nWellLidMeterial = 0;
    int WellDefectType = 0;
    QString strWellDefect;

private:
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("strWellNum"), self.strWellNum);
        visit(QStringLiteral("nWellType"), self.nWellType);
        visit(QStringLiteral("nWellMeterial"), self.nWellMeterial);
        visit(QStringLiteral("nWellLidMeterial"), self.nWellLidMeterial);
        visit(QStringLiteral("WellDefectType"), self.WellDefectType);
        visit(QStringLiteral("strWellDefect"), self.strWellDefect);
    }
};
