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

    // Defect names of a storm water inlet (type 0) and of an inspection well
    // (type 1), outside (cover, frame, surroundings) and inside the shaft;
    // other types have none.
    static QStringList GetOuterDefectList(int nType);
    static QStringList GetInnerDefectList(int nType);
    // The name's position in the list + 1 (outer) or + 100 (inner); -1 when
    // the list lacks it.
    static int FindOuterDefect(int nType, const QString& strName);
    static int FindInnerDefect(int nType, const QString& strName);
    // 1 for an outer, 100 for an inner defect of either type (the inlet's
    // lists first), 0 for a name neither knows.
    static int ClassifyDefect(const QString& strName);
    // The ";"-separated names sorted into outer and inner ones; names of no
    // class are dropped.
    static void SplitDefects(const QString& strText, QString& strOuter, QString& strInner);

    // Categories of the well statistics.
    static bool IsCoverLostDefect(const QString& strName);
    static bool IsSiltDefect(const QString& strName);
    static bool IsWallDefect(const QString& strName);
    static bool IsFrameDefect(const QString& strName);
    static bool IsRoadDefect(const QString& strName);

    // Adds this well's defects to eight counters: [0] defects other than a
    // heavy cover on the road, one of [1] lost cover, [2] silt, [3] wall,
    // [4] frame, [5] road or [6] other per defect, and [7] a well without
    // defects. Nothing without counters.
    void CountDefects(int* pCounters) const;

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
