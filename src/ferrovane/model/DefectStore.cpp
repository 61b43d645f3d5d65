#include "DefectStore.h"

#include "CModelData.h"
#include "DefectRecoveryFile.h"
#include "inspection/CFileHQV.h"

#include <QDebug>
#include <QFileInfo>
#include <utility>

DefectStore::DefectStore(CFileHQV& file, CModelData& data)
    : m_file(file)
    , m_data(data)
{
}

bool DefectStore::Accept(CDefectItem item)
{
    // Two defects judged within one second would share the file's key.
    item.nTimeIndex = FreeTimeIndex(item.nTimeIndex);
    m_data.AddDefect(item);
    return WriteRow(m_data.m_vecDefectItem.size() - 1);
}

bool DefectStore::Replace(int index, const CDefectItem& item)
{
    QVector<CDefectItem>& defects = m_data.m_vecDefectItem;
    if (index < 0 || index >= defects.size())
        return false;
    const int nTimeIndex = defects.at(index).nTimeIndex;
    defects[index] = item;
    defects[index].nTimeIndex = nTimeIndex;
    return WriteRow(index);
}

bool DefectStore::Remove(int index)
{
    const QVector<CDefectItem>& defects = m_data.m_vecDefectItem;
    if (index < 0 || index >= defects.size())
        return false;
    const int nTimeIndex = defects.at(index).nTimeIndex;
    if (m_rows.contains(nTimeIndex) && !m_file.DeleteDefectRow(nTimeIndex)) {
        qWarning() << "The defect of time index" << nTimeIndex
                   << "stays: its row cannot be deleted:" << m_file.m_strLastError;
        return false;
    }
    m_rows.remove(nTimeIndex);
    m_stale.remove(nTimeIndex);
    return m_data.RemoveDefect(index);
}

bool DefectStore::IsStored(int index) const
{
    const QVector<CDefectItem>& defects = m_data.m_vecDefectItem;
    if (index < 0 || index >= defects.size())
        return false;
    const int nTimeIndex = defects.at(index).nTimeIndex;
    return m_rows.contains(nTimeIndex) && !m_stale.contains(nTimeIndex);
}

bool DefectStore::WriteRow(int index)
{
    // Without a file (no recording, or its file could not be made) the
    // defect waits for the end of the recording.
    if (!m_file.m_db.isOpen())
        return true;
    CDefectItem& item = m_data.m_vecDefectItem[index];
    if (!m_file.WriteDefectRow(item)) {
        qWarning() << "The defect of time index" << item.nTimeIndex
                   << "is kept unstored until the recording ends:" << m_file.m_strLastError;
        // The transaction left the row as it was: none, or the old one.
        if (m_rows.contains(item.nTimeIndex))
            m_stale.insert(item.nTimeIndex);
        return false;
    }
    m_rows.insert(item.nTimeIndex);
    m_stale.remove(item.nTimeIndex);
    return true;
}

int DefectStore::FreeTimeIndex(int nTimeIndex) const
{
    QSet<int> taken;
    for (const CDefectItem& item : m_data.m_vecDefectItem)
        taken.insert(item.nTimeIndex);
    return FirstFree(taken, nTimeIndex);
}

int DefectStore::FirstFree(const QSet<int>& taken, int nTimeIndex)
{
    while (taken.contains(nTimeIndex))
        ++nTimeIndex;
    return nTimeIndex;
}

DefectStore::Unsaved DefectStore::AcceptAfterEnd(const QString& strInspectionPath, CDefectItem item) const
{
    // Opening makes a missing file, which would have no tables to take it.
    CFileHQV file;
    const bool bRead =
        QFileInfo::exists(strInspectionPath) && file.OpenFile(strInspectionPath) && file.LoadDefectsFound();
    // Its defects that no file took wait to go into it under their own
    // time indexes, and those of its recovery files are to go in by hand:
    // a row written now would take their indexes from them.
    QSet<int> taken;
    for (const CDefectItem& stored : qAsConst(file.m_listDefects))
        taken.insert(stored.nTimeIndex);
    for (const Unsaved& group : m_stranded) {
        if (group.strInspectionPath == strInspectionPath) {
            for (const CDefectItem& waiting : group.defects)
                taken.insert(waiting.nTimeIndex);
        }
    }
    for (const QString& recovery :
         {DefectRecoveryFile::PathFor(strInspectionPath), DefectRecoveryFile::FallbackPathFor(strInspectionPath)}) {
        // One that cannot be read is said there and never written over.
        QVector<CDefectItem> kept;
        DefectRecoveryFile::Read(recovery, kept);
        for (const CDefectItem& waiting : qAsConst(kept))
            taken.insert(waiting.nTimeIndex);
    }
    item.nTimeIndex = FirstFree(taken, item.nTimeIndex);
    if (bRead && file.WriteDefectRow(item))
        return Unsaved {strInspectionPath, {}, {}};
    qWarning() << "The defect judged as the recording ended is not stored: its file" << strInspectionPath
               << "cannot take it" << file.m_strLastError;
    Unsaved unsaved {strInspectionPath, {item}, {}};
    unsaved.strRecoveryPath = DefectRecoveryFile::Keep(strInspectionPath, unsaved.defects);
    return unsaved;
}

QVector<DefectStore::Unsaved> DefectStore::Finish(const QString& strInspectionPath)
{
    Unsaved own {strInspectionPath, {}, {}};
    for (int index = 0; index < m_data.m_vecDefectItem.size(); ++index) {
        if (!IsStored(index))
            own.defects.append(m_data.m_vecDefectItem.at(index));
    }
    m_data.ClearDefects();
    m_rows.clear();
    m_stale.clear();

    QVector<Unsaved> earlier = std::exchange(m_stranded, {});
    QVector<Unsaved> unsaved;
    const auto note = [&](Unsaved& group, bool bKept) {
        if (!group.defects.isEmpty())
            unsaved.append(group);
        if (!bKept)
            m_stranded.append(group);
    };
    if (!own.defects.isEmpty())
        note(own, Save(m_file, own));
    for (Unsaved& group : earlier)
        note(group, SaveIntoItsFile(group));
    return unsaved;
}

bool DefectStore::Save(CFileHQV& file, Unsaved& unsaved)
{
    QVector<CDefectItem> refused;
    for (CDefectItem& item : unsaved.defects) {
        if (!file.WriteDefectRow(item))
            refused.append(item);
    }
    unsaved.defects = refused;
    if (refused.isEmpty())
        return true;
    qWarning() << refused.size() << "defects not stored in" << unsaved.strInspectionPath << file.m_strLastError;
    const QString strRecovery = DefectRecoveryFile::Keep(unsaved.strInspectionPath, refused);
    if (strRecovery.isEmpty())
        return false;
    unsaved.strRecoveryPath = strRecovery;
    return true;
}

bool DefectStore::SaveIntoItsFile(Unsaved& unsaved)
{
    // Opening makes a missing file, which would have no tables to take them.
    CFileHQV file;
    if (QFileInfo::exists(unsaved.strInspectionPath))
        file.OpenFile(unsaved.strInspectionPath);
    return Save(file, unsaved);
}
