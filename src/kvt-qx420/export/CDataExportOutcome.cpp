/*
 * Collects what an export left out as pairs of a reason and a name, kept in the order they were
 * added, and turns them into texts for the user. An outcome is complete only when its project
 * folder was made and no item was added.
 */
#include "CDataExportOutcome.h"

#include <QObject>

void CDataExportOutcome::Add(Reason reason, const QString& item)
{
    m_items << Item {reason, item};
}

void CDataExportOutcome::AddUnreadableSection(const QString& road, const QString& pipeNumber, const QString& video,
                                              const QString& file, const QString& why)
{
    // Joins road, pipe number and video, then the file and, in brackets, the reason.
    Add(Unreadable, QObject::tr("%1 %2 %3, %4 (%5)").arg(road, pipeNumber, video, file, why));
}

void CDataExportOutcome::Merge(const CDataExportOutcome& other)
{
    // A merged outcome has its folder made only if both outcomes had theirs made.
    m_bProjectFolderMade = m_bProjectFolderMade && other.m_bProjectFolderMade;
    m_items << other.m_items;
}

QStringList CDataExportOutcome::Items(Reason reason) const
{
    QStringList names;
    for (const Item& item : m_items) {
        if (item.reason == reason)
            names << item.name;
    }
    return names;
}

bool CDataExportOutcome::IsComplete() const
{
    return m_bProjectFolderMade && m_items.isEmpty();
}

QStringList CDataExportOutcome::Lines() const
{
    QStringList lines;
    for (const Item& item : m_items)
        lines << QObject::tr("%1 : %2").arg(item.name, ReasonText(item.reason));
    return lines;
}

QString CDataExportOutcome::ReasonText(Reason reason)
{
    switch (reason) {
    case Missing:
        return QObject::tr("the file does not exist");
    case OutsideCache:
        return QObject::tr("outside the project's cache");
    case NoUsableName:
        return QObject::tr("no valid folder or file name");
    case CopyFailed:
        return QObject::tr("could not be copied");
    case SheetNotWritten:
        return QObject::tr("sheet not written");
    case Unreadable:
        return QObject::tr("its inspection file cannot be read");
    case VideoRowMissing:
        return QObject::tr("its video is not in the project, only its defects are listed");
    }
    // Reached only for a value outside the enum, which gives an empty text.
    return QString();
}
