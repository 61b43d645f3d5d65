#pragma once

#include "shell/ElementRecord.h"

#include <QDialog>

class QAddElementWidget;

namespace Ui {
class QDlgAddElement;
}

// Adds a person or a piece of equipment, or shows one ("View") and edits it
// ("Edit"). Accepted only when the form on the current tab is complete.
class QDlgAddElement : public QDialog
{
    Q_OBJECT

public:
    // Without a record the dialog adds one.
    QDlgAddElement(int kind, const ElementRecord* record, QWidget* parent = nullptr);
    ~QDlgAddElement() override;

    // The texts of the form on the current tab into the record.
    void GetRecord(ElementRecord& record) const;

private slots:
    void on_btn_OK_clicked();
    void on_btn_Cancel_clicked();

private:
    QAddElementWidget* CurrentForm() const;

    Ui::QDlgAddElement* ui;
};
