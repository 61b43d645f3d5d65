#pragma once

#include "CellEditorDelegate.h"

#include <QString>

class QDateTimeEdit;

// The base of the date and the time cells: the cell keeps text in a fixed
// format, and a text that does not read in it opens the editor on its
// initial value.
class DateTimeTextDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    DateTimeTextDelegate(const QString& format, QObject* parent);

    // Gives an editor the cell format and the calendar popup.
    QDateTimeEdit* Prepared(QDateTimeEdit* editor) const;

private:
    QString m_strFormat;
};
