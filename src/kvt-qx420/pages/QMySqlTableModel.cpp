/*
 * Centres every cell by answering the text-alignment role itself; other roles come from
 * QSqlTableModel unchanged.
 */
#include "QMySqlTableModel.h"

QMySqlTableModel::QMySqlTableModel(QObject* parent, const QSqlDatabase& db)
    : QSqlTableModel(parent, db)
{
}

QVariant QMySqlTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QSqlTableModel::data(index, role);
}
