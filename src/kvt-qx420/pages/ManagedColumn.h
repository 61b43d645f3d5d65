#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>

// One column of a table page's table: its database name and the source text
// of its header title.
struct ManagedColumn
{
    const char* name;
    const char* titleKey;
};

template <std::size_t N> QString ColumnNameAt(const std::array<ManagedColumn, N>& columns, int nColumn)
{
    if (nColumn < 0 || static_cast<std::size_t>(nColumn) >= N) {
        return QString();
    }
    return QString::fromLatin1(columns[static_cast<std::size_t>(nColumn)].name);
}

template <std::size_t N> QString HeaderTitleAt(const std::array<ManagedColumn, N>& columns, int nColumn)
{
    if (nColumn < 0 || static_cast<std::size_t>(nColumn) >= N) {
        return QString();
    }
    return QCoreApplication::translate("QObject", columns[static_cast<std::size_t>(nColumn)].titleKey);
}
