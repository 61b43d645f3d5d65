#pragma once

#include "model/DefectStore.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// The main window's captures from the main camera: a snapshot into the
// operator's picture folder, and a defect judged on a captured picture and
// stored with the recording it was judged in. The defect picture's file is
// written while the judging dialog is open; a file that cannot be written is
// said in the dialog at once, naming its folder, and the defect is kept all
// the same. A recording that ended while the dialog was open (its file
// refused a write) takes its defect into its own file; when that file
// refuses it too, the defect joins that recording's recovery file, and the
// operator is told where, as at the end of a recording; when no recovery
// file takes it either, the operator is told that it is kept nowhere. Also
// tells the operator which defects an inspection file did not take.
//
// GUI thread, but for the defect picture's write (see DefectPictureWrite).
class DefectCapture
{
    Q_DECLARE_TR_FUNCTIONS(DefectCapture)

public:
    // `window` is the parent of the judging dialog.
    explicit DefectCapture(QWidget* window);

    // The camera's picture into the snapshot folder, told as a tip.
    static void CatchSnapshot();
    // Captures, opens the judging dialog on the picture and stores the
    // accepted defect with the recording running when the dialog opened;
    // outside demonstration mode only while recording.
    void JudgeDefect();
    // Which defects of which recording its inspection file did not take,
    // and where they are kept.
    static void TellUnsaved(const DefectStore::Unsaved& unsaved);

private:
    // Where every defect picture of demonstration mode goes; its folder is
    // made when missing.
    static QString DemonstrationPicturePath();
    static QString PictureNotWrittenText(const QString& picturePath);
    // The name of the video of the recording whose inspection file is at
    // `inspectionPath`, as the operator knows the recording.
    static QString RecordingName(const QString& inspectionPath);
    // Stores an accepted defect with `recording`, the inspection file of
    // the recording it was judged in (empty when none ran), and tells what
    // could not be stored.
    static void Store(const CDefectItem& defect, const QString& recording);

    QWidget* m_pWindow;
};
