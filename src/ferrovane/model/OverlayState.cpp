/*
 * Builds an OverlayState snapshot from the project, pipe, settings, control and robot sample
 * records, and compares two snapshots. All texts are resolved here. TitleLines walks the fixed
 * table of title items, keeps those whose settings switch is on, and joins each translated label,
 * code and value. ProjectLines gives four lines that Capture keeps only while the project info is
 * switched on. Pressures and distance count as equal within qFuzzyCompare's tolerance.
 */
#include "OverlayState.h"

#include "records/CRobotStateItem.h"
#include "records/ControlParam.h"
#include "records/PipeSectionTexts.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"
#include "records/SysConfigParam.h"

#include <QCoreApplication>
#include <iterator>

namespace {
// Capture shows the laser distance only when settings.nRobotType equals this value.
constexpr int kAllTerrainRobot = 1;

// A title item: its switch, its label (translated in the document's context)
// and the code that joins label and value.
struct TitleItem
{
    // A pointer to member, so that each table row names its own bool switch in SysConfigParam,
    // read through settings.*item.shown.
    bool SysConfigParam::*shown;
    const char* label;
    const char* code;
};

// The row order fixes both the item numbers 1 to 11 and the display order. QT_TRANSLATE_NOOP only
// marks the labels; they are translated in TitleLines under the same context.
const TitleItem kTitleItems[] = {
    {&SysConfigParam::title_bShowProjectName, QT_TRANSLATE_NOOP("CModelDoc", "任务名称/编号"), "(RWMC/XX):"},
    {&SysConfigParam::title_bShowTestSite, QT_TRANSLATE_NOOP("CModelDoc", "检测地点"), "(JCDD):"},
    {&SysConfigParam::title_bShowTestDate, QT_TRANSLATE_NOOP("CModelDoc", "检测日期"), "(JCRQ):"},
    {&SysConfigParam::title_bShowWellID, QT_TRANSLATE_NOOP("CModelDoc", "起始井编号-结束井编号"), ":"},
    {&SysConfigParam::title_bShowTestDirction, QT_TRANSLATE_NOOP("CModelDoc", "检测方向"), "(JCFX):"},
    {&SysConfigParam::title_bShowPipeSectionType, QT_TRANSLATE_NOOP("CModelDoc", "管道类型"), "(GDLX):"},
    {&SysConfigParam::title_bShowPipeSectionMaterial, QT_TRANSLATE_NOOP("CModelDoc", "管材"), "(GC):"},
    {&SysConfigParam::title_bShowPipeSectionDiameter, QT_TRANSLATE_NOOP("CModelDoc", "管径"), "(GJ/mm):"},
    {&SysConfigParam::title_bShowTestUnit, QT_TRANSLATE_NOOP("CModelDoc", "检测单位"), ":"},
    {&SysConfigParam::title_bShowTester, QT_TRANSLATE_NOOP("CModelDoc", "检测员"), ":"},
    {&SysConfigParam::title_bShowBuriedDepth, QT_TRANSLATE_NOOP("CModelDoc", "埋深"), "(m):"},
};

QVector<OverlayTitleLine> TitleLines(const ProjectParam& project, const PipelineParam& pipe,
                                     const SysConfigParam& settings)
{
    // The values in the order of kTitleItems.
    const QString values[] = {project.strProjectName,
                              project.strTestSite,
                              project.strTestDate,
                              pipe.GetSectionID(),
                              PipeSectionTexts::DirectionText(pipe.nTestDirction),
                              pipe.GetPipeTypeName(),
                              PipeSectionTexts::MaterialText(pipe),
                              QString::number(pipe.nPipeSectionDiameter),
                              project.strTestUnit,
                              project.strTester,
                              QString::number(double(pipe.fBuriedDepth), 'f', 2)};
    // Ties the values to the table's length, so a title item added without its value fails to
    // compile.
    static_assert(std::size(values) == std::size(kTitleItems), "one value per title item");

    QVector<OverlayTitleLine> lines;
    for (int i = 0; i < int(std::size(kTitleItems)); ++i) {
        const TitleItem& item = kTitleItems[i];
        // The item number is the table position plus one, so hidden items leave gaps. Example:
        // with only items 1 and 4 switched on, the lines carry 1 and 4, and the layout keys on
        // these numbers rather than on list positions.
        if (settings.*item.shown)
            lines.append(
                {i + 1, QCoreApplication::translate("CModelDoc", item.label) + QLatin1String(item.code) + values[i]});
    }
    return lines;
}

QStringList ProjectLines(const ProjectParam& project, const PipelineParam& pipe)
{
    // Example: project "P", site "S" and diameter 300 give "P", "S  DN300mm", the section ID, and
    // then the direction and material joined by a space.
    return {project.strProjectName, project.strTestSite + QStringLiteral("  DN%1mm").arg(pipe.nPipeSectionDiameter),
            pipe.GetSectionID(),
            PipeSectionTexts::DirectionText(pipe.nTestDirction) + QLatin1Char(' ') +
                PipeSectionTexts::MaterialText(pipe)};
}
} // namespace

OverlayState OverlayState::Capture(const ProjectParam& project, const PipelineParam& pipe,
                                   const SysConfigParam& settings, const ControlParam& control,
                                   const CRobotStateItem& sample)
{
    OverlayState state;
    state.subtitleFont = settings.subtitleFont;
    state.foreColor = settings.subtitleForeClr;
    state.borderColor = settings.subtitleBorderClr;
    // Only the project lines depend on this switch. The title lines are built in any case, and
    // titlesVisible decides whether they are drawn.
    if (settings.bShowProInfo)
        state.projectLines = ProjectLines(project, pipe);
    state.videoText = control.strVideoText;
    state.titlesVisible = control.bTitlesVisible;
    state.titleLines = TitleLines(project, pipe, settings);
    state.showDateTime = settings.bShowDateTime;
    state.showState = settings.bShowState;
    state.showLaserDistance = settings.nRobotType == kAllTerrainRobot;
    state.fQiYa1 = sample.fQiYa1;
    state.fQiYa2 = sample.fQiYa2;
    state.fQiYa3 = sample.fQiYa3;
    state.fDistance = sample.fDistance;
    state.nLaserLightLen = sample.nLaserLightLen;
    return state;
}

bool OverlayState::operator==(const OverlayState& other) const
{
    // Each float is compared after adding one, because qFuzzyCompare never finds a nonzero value
    // equal to exactly 0. recordedSecond takes part in the comparison even though Capture leaves
    // it null.
    return subtitleFont == other.subtitleFont && foreColor == other.foreColor && borderColor == other.borderColor &&
           projectLines == other.projectLines && videoText == other.videoText && titlesVisible == other.titlesVisible &&
           titleLines == other.titleLines && showDateTime == other.showDateTime && showState == other.showState &&
           showLaserDistance == other.showLaserDistance && qFuzzyCompare(fQiYa1 + 1, other.fQiYa1 + 1) &&
           qFuzzyCompare(fQiYa2 + 1, other.fQiYa2 + 1) && qFuzzyCompare(fQiYa3 + 1, other.fQiYa3 + 1) &&
           qFuzzyCompare(fDistance + 1, other.fDistance + 1) && nLaserLightLen == other.nLaserLightLen &&
           recordedSecond == other.recordedSecond;
}
