#pragma once

#include <QSqlDatabase>
#include <QSqlTableModel>

// The table model of the paged tables: a table model with every cell's text
// centred.
class QMySqlTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    QMySqlTableModel(QObject* parent, const QSqlDatabase& db);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
