#pragma once

#include <QSet>
#include <QString>

// Marks a video's cache folder as an import's copy in the making: an empty
// file inside it, held open under a kernel lock by the importing process
// until the video is stored. The kernel lets the lock go when that process
// ends in any way, a kill or a power cut included, so a folder whose mark
// no process holds, and whose video has no row, is what an import cut short
// left half copied, and the next import removes it. A process id is never
// trusted: a later program may be given it again. A folder without the
// mark, or of a stored video (cut short between its row and the mark's
// removal), is never touched. The mark is empty, so that it takes no room
// from a cache that is nearly full.
class UnfinishedImport
{
public:
    UnfinishedImport() = default;
    // Lets the mark go, leaving its file.
    ~UnfinishedImport();
    UnfinishedImport(const UnfinishedImport&) = delete;
    UnfinishedImport& operator=(const UnfinishedImport&) = delete;

    // Marks strFolder; false, logged, when the mark cannot be made there.
    bool Mark(const QString& strFolder);
    // The folder's video is stored, or the folder removed: the mark goes,
    // logged when its file cannot be removed.
    void Finish();

    // Removes each folder directly inside strProjectFolder whose mark no
    // process holds and whose name is none of the stored video keys; each
    // is logged.
    static void RemoveLeftovers(const QString& strProjectFolder, const QSet<QString>& storedKeys);

private:
    static QString MarkPath(const QString& strFolder);
    void Release();

    QString m_strMark;
    int m_nHandle = -1;
};
