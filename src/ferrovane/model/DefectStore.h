#pragma once

#include "records/CDefectItem.h"

#include <QSet>
#include <QString>
#include <QVector>

class CFileHQV;
class CModelData;

// Keeps the running recording's inspection file in step with the defects
// the operator judges: a defect is written into the file when it is
// accepted, and its row is rewritten or deleted with it, each in one
// transaction, so that a crash loses at most the defect being edited. A
// defect whose row could not be written stays in the running list as not
// stored; the end of the recording writes those, and only those, into that
// recording's own file, and keeps what its file still refuses in a
// recovery file beside the recording, or in the program's data folder when
// the recording's folder refuses that too. Defects that no file could take are
// kept, with the file they belong to, and tried again at each later end;
// they never go into another recording's file.
//
// GUI thread only, like the file and the running data it is handed.
class DefectStore
{
public:
    // Defects of one recording that its inspection file did not take.
    struct Unsaved
    {
        QString strInspectionPath;
        QVector<CDefectItem> defects;
        // Where they are kept; empty when even that file could not be
        // written and they wait for the next end of a recording.
        QString strRecoveryPath;
    };

    // `file` is the running recording's inspection file (open while
    // recording) and `data` holds the running defect list.
    DefectStore(CFileHQV& file, CModelData& data);
    DefectStore(const DefectStore&) = delete;
    DefectStore& operator=(const DefectStore&) = delete;

    // Appends the defect to the running list, under the first time index
    // from its own that no kept defect holds, and writes its row into the
    // file when one is open. False when the open file refused the row: the
    // defect is kept all the same. Without an open file (no recording, or
    // its file could not be made) the defect waits unstored for the end of
    // the recording.
    bool Accept(CDefectItem item);
    // Replaces kept defect `index` (its time index stays) and rewrites its
    // row as Accept writes one; false when the open file refused it. The
    // defect is replaced all the same; nothing changes for an index outside
    // the list.
    bool Replace(int index, const CDefectItem& item);
    // Removes kept defect `index` and its row. False, keeping the defect,
    // when its stored row cannot be deleted or the index is outside the list.
    bool Remove(int index);

    // Stores a defect judged while the recording whose inspection file is at
    // `strInspectionPath` ran, and accepted after it ended (its file refused
    // a write meanwhile), into that recording's own file, under the first
    // time index from its own that none of that recording's defects holds,
    // in its file, its recovery files or waiting. When the file is not
    // there, cannot be read or refuses the row, the defect is added to that
    // recording's recovery file, never to another recording's. Gives the
    // defect when its file did not take it, with where it is kept (an empty
    // path when nowhere).
    Unsaved AcceptAfterEnd(const QString& strInspectionPath, CDefectItem item) const;

    // Ends the recording whose inspection file is at `strInspectionPath`:
    // writes the kept defects not yet stored into the running file, empties
    // the running list, and tries the defects of earlier recordings that no
    // file took again in their own files. Gives, per recording, the defects
    // that its inspection file did not take.
    QVector<Unsaved> Finish(const QString& strInspectionPath);

private:
    // Whether kept defect `index` has its current content in the file.
    bool IsStored(int index) const;
    bool WriteRow(int index);
    int FreeTimeIndex(int nTimeIndex) const;
    static int FirstFree(const QSet<int>& taken, int nTimeIndex);
    // Writes into `file` what it takes and keeps the rest of `unsaved` in
    // a recovery file; false when some are not kept anywhere.
    static bool Save(CFileHQV& file, Unsaved& unsaved);
    // The same for a recording whose file is not the running one.
    static bool SaveIntoItsFile(Unsaved& unsaved);

    CFileHQV& m_file;
    CModelData& m_data;
    // Time indexes of kept defects that have a row in the file, and of
    // those among them whose row is out of date; a kept defect is stored
    // when its row is there and current.
    QSet<int> m_rows;
    QSet<int> m_stale;
    // Defects that neither their file nor a recovery file took.
    QVector<Unsaved> m_stranded;
};
