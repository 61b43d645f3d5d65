#pragma once

#include "QManageInterface.h"

#include <array>
#include <cstddef>

// One column of a table page's table: its database name and the source text
// of its header title.
struct ManagedColumn
{
    const char* name;
    const char* titleKey;
};

// A column manager that answers from a fixed list of the table's columns in
// table order.
class QListedColumnsManage : public QManageInterface
{
public:
    QString GetHeaderTitle(int nColumn) const override;
    QString GetColumnName(int nColumn) const override;

protected:
    // The list must outlive the manager.
    template <std::size_t N>
    explicit QListedColumnsManage(const std::array<ManagedColumn, N>& columns)
        : QManageInterface(static_cast<int>(N))
        , m_pColumns(columns.data())
    {
    }

private:
    // Null outside the table.
    const ManagedColumn* Column(int nColumn) const;

    const ManagedColumn* m_pColumns;
};
