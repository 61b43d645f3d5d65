#pragma once

#include "records/CDefectItem.h"

#include <QString>
#include <QVector>

// The defects of a recording that its inspection file could not take, kept
// in a small XML file beside that recording so that they can be put into it
// by hand later; in the program's data folder when the recording's folder
// refuses the file too (a full or read-only disk). Each defect element carries the columns of the file's
// defect table (time index, time, description and markings as their XML
// texts) and the paths of its two pictures, which stay where they are.
//
// <UnsavedDefects inspectionFile="...hqv">
//   <Defect nTimeIndex="7" strCurTime="11:31:01" imgOrg="..." imgDefect="...">
//     <strDefectParam>...</strDefectParam><strVectorGraph>...</strVectorGraph>
//   </Defect>
// </UnsavedDefects>
//
// Runs on the calling thread.
class DefectRecoveryFile
{
public:
    // The ending of a recovery file in place of the inspection file's.
    static QString Ending() { return QStringLiteral(".unsaved-defects.xml"); }
    // The recovery file of the recording whose inspection file is given.
    static QString PathFor(const QString& strInspectionPath);
    // Its place in the program's data folder.
    static QString FallbackPathFor(const QString& strInspectionPath);
    // Adds the defects to those the recovery file beside the recording holds
    // or, when that file cannot be written, to those of its place in the
    // program's data folder; the path written, empty when neither took
    // them. A file that cannot be read is not written over, as what it holds
    // would be lost.
    static QString Keep(const QString& strInspectionPath, const QVector<CDefectItem>& defects);
    // The defects the recovery file at `strPath` holds, none when there is
    // no file; false when a file is there that cannot be read whole.
    static bool Read(const QString& strPath, QVector<CDefectItem>& defects);

    // Writes the file whole or not at all (an existing file stays as it was
    // when the write fails); false when it could not be written.
    static bool Write(const QString& strPath, const QString& strInspectionPath, const QVector<CDefectItem>& defects);
};
