#pragma once

#include "model/DefectStore.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// The main window's captures from the main camera: a snapshot into the
// operator's picture folder, and a defect judged on a captured picture and
// stored with the running recording. The defect picture's file is written
// while the judging dialog is open; a file that cannot be written is said
// in the dialog at once, naming its folder, and the defect is kept all the
// same. Also tells the operator which defects an inspection file did not
// take.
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
    // accepted defect; outside demonstration mode only while recording.
    void JudgeDefect();
    // Which defects of which recording its inspection file did not take,
    // and where they are kept.
    static void TellUnsaved(const DefectStore::Unsaved& unsaved);

private:
    // Where every defect picture of demonstration mode goes; its folder is
    // made when missing.
    static QString DemonstrationPicturePath();
    static QString PictureNotWrittenText(const QString& picturePath);

    QWidget* m_pWindow;
};
