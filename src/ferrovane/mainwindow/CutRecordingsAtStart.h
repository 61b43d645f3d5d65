#pragma once

#include "mainwindow/CutRecordings.h"

#include <QCoreApplication>

class QProgressDialog;

// The start's repair of cut-off recordings as the operator meets it: a
// progress dialog names the recording being repaired and how far its repair
// is, then the notice tells what became of each, answered with OK. Nothing
// is shown when no recording was cut off.
//
// Run on the GUI thread, before the main window; the repair itself runs on a
// thread of its own, ended before Run returns, so the screen is drawn
// meanwhile. The operator's input waits until the repair is done.
class CutRecordingsAtStart
{
    Q_DECLARE_TR_FUNCTIONS(CutRecordingsAtStart)

public:
    static void Run();

private:
    static QVector<RecordingRepair::Result> RepairShowingProgress();
    static void ShowProgress(QProgressDialog& dialog, const QString& path, int place, int count, int percent);
};
