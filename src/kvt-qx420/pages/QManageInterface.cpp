/*
 * Holds only the column count; the base lookups give empty text for every column until a subclass
 * overrides them.
 */
#include "QManageInterface.h"

QManageInterface::QManageInterface(int nColumnCount)
    : m_nColumnCount(nColumnCount)
{
}

int QManageInterface::GetColumnCount() const
{
    return m_nColumnCount;
}

QString QManageInterface::GetHeaderTitle(int) const
{
    return QString();
}

QString QManageInterface::GetColumnName(int) const
{
    return QString();
}
