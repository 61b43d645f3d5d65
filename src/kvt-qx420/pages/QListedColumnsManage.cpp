/*
 * Answers both lookups from the column list through Column. Column checks the index against the
 * count given to the base class, so any index outside the table yields an empty string.
 */
#include "QListedColumnsManage.h"

#include <QCoreApplication>

QString QListedColumnsManage::GetHeaderTitle(int nColumn) const
{
    const ManagedColumn* column = Column(nColumn);
    return column == nullptr ? QString() : QCoreApplication::translate("QObject", column->titleKey);
}

QString QListedColumnsManage::GetColumnName(int nColumn) const
{
    const ManagedColumn* column = Column(nColumn);
    return column == nullptr ? QString() : QString::fromLatin1(column->name);
}

const ManagedColumn* QListedColumnsManage::Column(int nColumn) const
{
    if (nColumn < 0 || nColumn >= GetColumnCount()) {
        return nullptr;
    }
    return m_pColumns + nColumn;
}
