/*
 * Loads and saves the acquisition settings as one XML record through a single list of named
 * fields, so both directions share names and order. Loading clamps the encoder values and drops
 * the sonar for any robot edition but 1; saving writes the values as they stand. The overlay style
 * and the title block live as flat fields and are copied to and from their value types by the
 * getters and setters.
 */
#include "records/SysConfigParam.h"

#include "system/AppPaths.h"
#include "records/XmlHelper.h"

#include <QtGlobal>

namespace {
const QString kSysConfigParamElement = QStringLiteral("SysConfigParam");
}

SysConfigParam::SysConfigParam()
    : strVideoPath(AppPaths::recordRootDir())
    , strCatchPicPath(AppPaths::recordRootDir())
{
    // These two calls give the title flags, the show mode and the reserved switches, which have no
    // initializers of their own, their first values; a read before them would see indeterminate
    // values.
    SetSubtitleStyle(SubtitleStyle());
    SetTitles(TitlesParam());
}

QStringList SysConfigParam::DefaultSaveFileNameItems()
{
    // Joined with commas, this list is also the default text of strSaveFileNameType.
    return {QStringLiteral("DateTime"), QStringLiteral("TestSite"), QStringLiteral("WellID")};
}

bool SysConfigParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kSysConfigParamElement, record))
        return false;
    VisitStoredFields(*this, XmlFieldReader(record));
    // Clamping follows the read so that hand-edited or older files still give usable encoder
    // values; a record that isn't found leaves every field as it was.
    ApplyLimits();
    return true;
}

void SysConfigParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kSysConfigParamElement);
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}

SubtitleStyle SysConfigParam::GetSubtitleStyle() const
{
    // Starting from a default style and then overwriting all six fields means nothing of the
    // default is left.
    SubtitleStyle style;
    style.subtitleFont = subtitleFont;
    style.subtitleForeClr = subtitleForeClr;
    style.subtitleBorderClr = subtitleBorderClr;
    style.subtitleBackClr = subtitleBackClr;
    style.bReserved1 = subtitleReserved1;
    style.bReserved2 = subtitleReserved2;
    return style;
}

void SysConfigParam::SetSubtitleStyle(const SubtitleStyle& style)
{
    subtitleFont = style.subtitleFont;
    subtitleForeClr = style.subtitleForeClr;
    subtitleBorderClr = style.subtitleBorderClr;
    subtitleBackClr = style.subtitleBackClr;
    subtitleReserved1 = style.bReserved1;
    subtitleReserved2 = style.bReserved2;
}

TitlesParam SysConfigParam::GetTitles() const
{
    TitlesParam titles;
    titles.nShowMode = title_nShowMode;
    titles.bShowProjectName = title_bShowProjectName;
    titles.bShowTester = title_bShowTester;
    titles.bShowTestUnit = title_bShowTestUnit;
    titles.bShowTestSite = title_bShowTestSite;
    titles.bShowTestDate = title_bShowTestDate;
    titles.bShowWellID = title_bShowWellID;
    titles.bShowPipeSectionDiameter = title_bShowPipeSectionDiameter;
    titles.bShowPipeSectionType = title_bShowPipeSectionType;
    titles.bShowPipeSectionMaterial = title_bShowPipeSectionMaterial;
    titles.bShowBuriedDepth = title_bShowBuriedDepth;
    titles.bShowTestDirction = title_bShowTestDirction;
    return titles;
}

void SysConfigParam::SetTitles(const TitlesParam& titles)
{
    title_nShowMode = titles.nShowMode;
    title_bShowProjectName = titles.bShowProjectName;
    title_bShowTester = titles.bShowTester;
    title_bShowTestUnit = titles.bShowTestUnit;
    title_bShowTestSite = titles.bShowTestSite;
    title_bShowTestDate = titles.bShowTestDate;
    title_bShowWellID = titles.bShowWellID;
    title_bShowPipeSectionDiameter = titles.bShowPipeSectionDiameter;
    title_bShowPipeSectionType = titles.bShowPipeSectionType;
    title_bShowPipeSectionMaterial = titles.bShowPipeSectionMaterial;
    title_bShowBuriedDepth = titles.bShowBuriedDepth;
    title_bShowTestDirction = titles.bShowTestDirction;
}

void SysConfigParam::ApplyLimits()
{
    // Only the all-terrain edition carries a sonar head.
    if (nRobotType != 1)
        bMountSonar = false;
    // The encoder accepts only these ranges.
    nFps = qBound(15, nFps, 60);
    // For example nFps 10 becomes 15, nBitRate 50000 becomes 100000 and a negative nGopSize
    // becomes 0; values inside the ranges are kept.
    nBitRate = qBound(100000, nBitRate, 20000000);
    nGopSize = qBound(0, nGopSize, 200);
}
