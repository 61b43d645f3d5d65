#pragma once

#include "DateTimeTextDelegate.h"

// A date cell, kept as "yyyy-MM-dd" text and edited with a calendar popup.
class DateDelegate : public DateTimeTextDelegate
{
    Q_OBJECT

public:
    explicit DateDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
