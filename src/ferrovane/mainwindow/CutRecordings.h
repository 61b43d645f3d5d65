#pragma once

#include "video/RecordingRepair.h"

#include <QCoreApplication>
#include <QVector>

// The start's look for recordings that a crash, a kill or a power cut ended:
// each one marked unfinished is repaired, and the operator learns which was
// cut off and what of it was kept, in a message, the program's log and the
// operation log. A recording whose repair could not be written keeps its mark
// and is tried again at the next start; the others lose it.
//
// Runs on the GUI thread at start, before the main window.
class CutRecordings
{
    Q_DECLARE_TR_FUNCTIONS(CutRecordings)

public:
    // Repairs every recording marked unfinished, oldest first, and logs each.
    static QVector<RecordingRepair::Result> RepairAll();
    // What the operator is told, a paragraph a recording; empty for none.
    static QString Notice(const QVector<RecordingRepair::Result>& results);
};
