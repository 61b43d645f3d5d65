#pragma once

#include "DateTimeTextDelegate.h"

// A time cell, kept as "hh:mm:ss" text.
class TimeDelegate : public DateTimeTextDelegate
{
    Q_OBJECT

public:
    explicit TimeDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
