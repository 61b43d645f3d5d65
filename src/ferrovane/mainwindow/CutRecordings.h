#pragma once

#include "video/RecordingRepair.h"

#include <QCoreApplication>
#include <QVector>

#include <functional>

// The start's look for recordings that a crash, a kill or a power cut ended:
// each one marked unfinished is repaired, and the operator learns which was
// cut off and what of it was kept, in a message, the program's log and the
// operation log. A recording whose repair could not be written, or whose file
// is not there (its drive away), keeps its mark and is tried again at the
// next start; the others lose it. Each recording is claimed from its listing
// to the end of its repair: another instance of the program starting at the
// same time leaves it alone and tells nothing of it.
//
// RepairAll runs on any one thread (the start runs it on a worker thread
// while the busy view turns); Notice on any.
class CutRecordings
{
    Q_DECLARE_TR_FUNCTIONS(CutRecordings)

public:
    // Told, on RepairAll's thread, which recording is being repaired, its
    // place (from 1) among `count`, and how many hundredths of it are read.
    using Progress = std::function<void(const QString& path, int place, int count, int percent)>;

    // Repairs every recording marked unfinished, oldest first, and logs each.
    static QVector<RecordingRepair::Result> RepairAll(const Progress& progress = Progress());
    // What the operator is told, a paragraph a recording; empty for none.
    static QString Notice(const QVector<RecordingRepair::Result>& results);
    // The notice's title: whether the recordings it names were all repaired,
    // none or only some of them.
    static QString NoticeTitle(const QVector<RecordingRepair::Result>& results);
    static bool AllRepaired(const QVector<RecordingRepair::Result>& results);
};
