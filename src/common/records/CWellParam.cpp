/*
 * Describes one well and sorts its defect names. The defect lists are built from translated texts
 * on every call, and classifying, splitting and counting all compare a name with those texts, so a
 * stored name must match the current translation exactly. Outer positions are offset by 1 and
 * inner ones by 100, so one number gives the side as well as the position. All fields are written
 * and read through the one VisitFields list, so names and order agree between SaveToXml and
 * LoadFromXml.
 */
#include "records/CWellParam.h"

#include "helpers/TextListHelpers.h"
#include "records/XmlHelper.h"

#include <QDebug>
#include <QObject>

namespace {
const QString kWellParamElement = QStringLiteral("WellParam");
constexpr int kStartWellType = 0; // storm water inlet
constexpr int kEndWellType = 11; // others
// Bases added to a list position: the first outer name maps to 1, the first inner name to 100, and
// outer results stay below 100 because the outer lists have at most eleven names.
constexpr int kOuterClass = 1;
constexpr int kInnerClass = 100;

// Slots of the counter array that CountDefects fills, 0 to 7; the caller's array needs at least
// eight ints.
enum WellCounter { AllButHeavyCover, CoverLost, Silt, Wall, Frame, Road, Other, NoDefect };

// Example: "manhole covers lost" is at position 1 of the type 1 outer list, so with base 1 it
// gives 2; "scum" at position 10 of the type 1 inner list gives 110.
int FindIn(const QStringList& names, const QString& strName, int nBase)
{
    const int nPos = names.indexOf(strName);
    return nPos < 0 ? -1 : nPos + nBase;
}

// Shared by the outer list and CountDefects, so both compare against the same translated text.
QString HeavyCoverOnRoad()
{
    return QObject::tr("heavy manhole covers (on road)");
}
} // namespace

CWellParam::CWellParam()
{
    Init(QString(), true);
}

void CWellParam::Init(const QString& strNum, bool bFirst)
{
    strWellNum = strNum;
    nWellType = bFirst ? kStartWellType : kEndWellType;
    nWellMeterial = 0;
    nWellLidMeterial = 0;
    // Follows the kind just chosen: 0 for a start well, 11 for an end well.
    WellDefectType = nWellType;
    strWellDefect.clear();
}

void CWellParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kWellParamElement);
    VisitFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
    qDebug() << "m_nWellDefectType:" << WellDefectType;
}

bool CWellParam::LoadFromXml(const QDomElement& elem)
{
    // Resetting first means a field the element lacks keeps the start-well default rather than the
    // earlier content; the result is always true.
    Init(QString(), true);
    VisitFields(*this, XmlFieldReader(elem));
    return true;
}

QStringList CWellParam::GetWellTypeList()
{
    return {QObject::tr("Storm water inlet"), QObject::tr("Inspection well"), QObject::tr("Continuous concealed well"),
            QObject::tr("Overflow well"),     QObject::tr("Drop well"),       QObject::tr("Trapped well"),
            QObject::tr("Flushing well"),     QObject::tr("Silt well"),       QObject::tr("Gate well"),
            QObject::tr("Tide gate well"),    QObject::tr("Inverted siphon"), QObject::tr("Others")};
}

QString CWellParam::GetWellTypeText() const
{
    const QStringList types = GetWellTypeList();
    // value() with a default keeps a negative or too large nWellType, such as 12, from indexing
    // past the list.
    return types.value(nWellType, types.first());
}

QStringList CWellParam::GetOuterDefectList(int nType)
{
    switch (nType) {
    case 0:
        return {QObject::tr("rain grate lost"),
                QObject::tr("rain grate breakage"),
                QObject::tr("rain outlet frame breakage"),
                QObject::tr("cover frame gap"),
                QObject::tr("cover frame height difference"),
                QObject::tr("hole clogged"),
                QObject::tr("rain frame protruding"),
                QObject::tr("smelly"),
                QObject::tr("road settlement or stagnant water")};
    case 1:
        return {QObject::tr("manhole covers buried"),
                QObject::tr("manhole covers lost"),
                QObject::tr("manhole covers breakage"),
                QObject::tr("manhole frame breakage"),
                QObject::tr("cover frame gap"),
                QObject::tr("cover frame height difference"),
                QObject::tr("cover frame protruding or sunken"),
                QObject::tr("beating and acoustic"),
                QObject::tr("surrounding roadsides breakage or collapsed"),
                QObject::tr("manhole covers marked wrongly"),
                HeavyCoverOnRoad()};
    default:
        return {};
    }
}

QStringList CWellParam::GetInnerDefectList(int nType)
{
    switch (nType) {
    case 0:
        return {QObject::tr("hinge or chain breakage"),
                QObject::tr("crack or leakage"),
                QObject::tr("plaster flaking"),
                QObject::tr("mud siltation or sundries"),
                QObject::tr("water flow blocked"),
                QObject::tr("illegal pipe connection"),
                QObject::tr("well tilt"),
                QObject::tr("connecting-pipe abnormal"),
                QObject::tr("ant-falling net lost")};
    case 1:
        return {QObject::tr("chain or lock"),
                QObject::tr("ladder loose, corroded or defective"),
                QObject::tr("Wall dirt"),
                QObject::tr("Wall Cracks"),
                QObject::tr("Wall leakage"),
                QObject::tr("plaster fall off"),
                QObject::tr("pipe orifice hole"),
                QObject::tr("launder breakage"),
                QObject::tr("shaft bottom silt or sundries"),
                QObject::tr("water stream blocked"),
                QObject::tr("scum")};
    default:
        return {};
    }
}

int CWellParam::FindOuterDefect(int nType, const QString& strName)
{
    return FindIn(GetOuterDefectList(nType), strName, kOuterClass);
}

int CWellParam::FindInnerDefect(int nType, const QString& strName)
{
    return FindIn(GetInnerDefectList(nType), strName, kInnerClass);
}

int CWellParam::ClassifyDefect(const QString& strName)
{
    if (strName.isEmpty())
        return 0;
    // Each type's outer list is checked before its inner one, and type 0 before type 1; a name in
    // both outer lists, such as "cover frame gap", is outer either way.
    for (int nType : {0, 1}) {
        if (FindOuterDefect(nType, strName) != -1)
            return kOuterClass;
        if (FindInnerDefect(nType, strName) != -1)
            return kInnerClass;
    }
    return 0;
}

void CWellParam::SplitDefects(const QString& strText, QString& strOuter, QString& strInner)
{
    strOuter.clear();
    strInner.clear();
    for (const QString& strName : SplitBySemicolon(strText)) {
        const int nClass = ClassifyDefect(strName);
        // Example: "smelly;scum;unknown" gives outer "smelly" and inner "scum"; the unknown name
        // goes nowhere.
        QString* pTarget = nClass == kInnerClass ? &strInner : nClass == kOuterClass ? &strOuter : nullptr;
        if (pTarget == nullptr)
            continue;
        // The separator goes only between names, so neither result starts or ends with ";".
        if (!pTarget->isEmpty())
            *pTarget += QLatin1Char(';');
        *pTarget += strName;
    }
}

bool CWellParam::IsCoverLostDefect(const QString& strName)
{
    return StringListContains(strName, {QObject::tr("rain grate lost"), QObject::tr("manhole covers lost")});
}

bool CWellParam::IsSiltDefect(const QString& strName)
{
    return StringListContains(strName, {QObject::tr("mud siltation or sundries"),
                                        QObject::tr("shaft bottom silt or sundries"), QObject::tr("scum")});
}

bool CWellParam::IsWallDefect(const QString& strName)
{
    return StringListContains(strName, {QObject::tr("crack or leakage"), QObject::tr("plaster flaking"),
                                        QObject::tr("Wall Cracks"), QObject::tr("Wall leakage"),
                                        QObject::tr("launder breakage"), QObject::tr("plaster fall off")});
}

bool CWellParam::IsFrameDefect(const QString& strName)
{
    return StringListContains(strName,
                              {QObject::tr("rain frame protruding"), QObject::tr("cover frame protruding or sunken")});
}

bool CWellParam::IsRoadDefect(const QString& strName)
{
    return StringListContains(strName, {QObject::tr("road settlement or stagnant water"),
                                        QObject::tr("surrounding roadsides breakage or collapsed")});
}

void CWellParam::CountDefects(int* pCounters) const
{
    if (pCounters == nullptr)
        return;
    if (strWellDefect.isEmpty()) {
        ++pCounters[NoDefect];
        return;
    }
    const QString strHeavyCover = HeavyCoverOnRoad();
    for (const QString& strName : SplitBySemicolon(strWellDefect)) {
        // The heavy cover is left out of the total only; it still lands in one category below.
        if (strName != strHeavyCover)
            ++pCounters[AllButHeavyCover];
        // The tests run in this order and stop at the first match, so each name adds to exactly
        // one of slots 1 to 6, and a name none of them knows, the heavy cover included, counts as
        // Other. Example: "manhole covers lost;scum" adds 2 to slot 0 and 1 each to CoverLost and
        // Silt.
        if (IsCoverLostDefect(strName))
            ++pCounters[CoverLost];
        else if (IsSiltDefect(strName))
            ++pCounters[Silt];
        else if (IsWallDefect(strName))
            ++pCounters[Wall];
        else if (IsFrameDefect(strName))
            ++pCounters[Frame];
        else if (IsRoadDefect(strName))
            ++pCounters[Road];
        else
            ++pCounters[Other];
    }
}
