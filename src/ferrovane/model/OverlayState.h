#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

class ControlParam;
class CRobotStateItem;
class PipelineParam;
class ProjectParam;
class SysConfigParam;

// One line of the title block, already in the program's language.
struct OverlayTitleLine
{
    // Position in the fixed order of title items, 1 to 11.
    int item = 0;
    QString text;
};

// Everything the text overlay reads, taken from the document's records at
// one moment. The decode thread lays out frames from such a copy while the
// GUI thread goes on changing the records, so a frame never mixes old and new
// values. Texts are resolved (and translated) when the copy is taken.
struct OverlayState
{
    static OverlayState Capture(const ProjectParam& project, const PipelineParam& pipe, const SysConfigParam& settings,
                                const ControlParam& control, const CRobotStateItem& sample);

    QFont subtitleFont;
    QColor foreColor;
    QColor borderColor;

    // Project name, site with diameter, wells, direction with material; empty
    // when the project lines are switched off.
    QStringList projectLines;
    QString videoText;
    bool titlesVisible = false;
    // Every title item switched on, in the fixed order.
    QVector<OverlayTitleLine> titleLines;

    bool showDateTime = false;
    // The clock reading of the recorded second that frames show, as the
    // subtitle line of that second does; null before a recording's first
    // second, when each frame shows its own.
    QDateTime recordedSecond;
    bool showState = false;
    bool showLaserDistance = false;
    float fQiYa1 = 0;
    float fQiYa2 = 0;
    float fQiYa3 = 0;
    float fDistance = 0;
    int nLaserLightLen = 0;
};
