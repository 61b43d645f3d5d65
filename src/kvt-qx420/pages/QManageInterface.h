#pragma once

#include <QString>

// Names the columns of one table shown by a table page: for each column the
// database column name (for sorting) and its header title, translated in the
// context "QObject". Indexes outside the table give an empty text.
class QManageInterface
{
public:
    explicit QManageInterface(int nColumnCount = 0);
    virtual ~QManageInterface() = default;

    int GetColumnCount() const;
    virtual QString GetHeaderTitle(int nColumn) const;
    virtual QString GetColumnName(int nColumn) const;

private:
    int m_nColumnCount;
};
