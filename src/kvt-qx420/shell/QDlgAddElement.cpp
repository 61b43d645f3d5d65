/*
 * Shows one or two QAddElementWidget tabs. A new record gets one editable "Add" form; an existing
 * one gets a read-only "View" form and an editable "Edit" form, both loaded from the record. OK
 * validates and collects only the form on the current tab, and GetRecord reads that same form, so
 * accepting on View returns the record's loaded texts.
 */
#include "shell/QDlgAddElement.h"

#include "shell/QAddElementWidget.h"
#include "shell/SystemSettingsResources.h"
#include "ui_QDlgAddElement.h"
#include "widgets/FitWidgetToScreen.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/ScreenScale.h"

QDlgAddElement::QDlgAddElement(int kind, const ElementRecord* record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui::QDlgAddElement)
{
    InitSystemSettingsResources();
    ui->setupUi(this);
    FitWidgetToScreen(this, QSize(ScaleSize(400), ScaleSize(355)));
    ui->btn_OK->setFixedSize(ScaleSize(80), ScaleSize(45));
    ui->btn_Cancel->setFixedSize(ScaleSize(80), ScaleSize(45));
    setWindowTitle(kind == PersonKind ? tr("Personnel information") : tr("Equipment information"));

    if (record) {
        ui->tab_switch->addTab(new QAddElementWidget(kind, false, record, this), tr("View"));
        ui->tab_switch->addTab(new QAddElementWidget(kind, true, record, this), tr("Edit"));
    } else {
        ui->tab_switch->addTab(new QAddElementWidget(kind, true, nullptr, this), tr("Add"));
    }
    ui->tab_switch->setCurrentIndex(0);

    setStyleSheet(QStringLiteral("font-size:12pt;background:rgb(21,73,154)"));
    LoadStyleSheet(ui->btn_OK, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css"));
    LoadStyleSheet(ui->btn_Cancel, QStringLiteral(":/css/Theme/QSS/QPushButton_Cancel.css"));
    LoadStyleSheet(ui->tab_switch, QStringLiteral(":/css/Theme/QSS/QTabWidget.css"));
}

QDlgAddElement::~QDlgAddElement()
{
    delete ui;
}

void QDlgAddElement::GetRecord(ElementRecord& record) const
{
    CurrentForm()->StoreRecord(record);
}

// Every tab holds a QAddElementWidget, so the cast yields the form.
QAddElementWidget* QDlgAddElement::CurrentForm() const
{
    return qobject_cast<QAddElementWidget*>(ui->tab_switch->currentWidget());
}

// Connected by setupUi through its on_object_signal name. GetRecord relies on CollectFields having
// run here before the dialog is accepted.
void QDlgAddElement::on_btn_OK_clicked()
{
    QAddElementWidget* form = CurrentForm();
    if (!form->IsInputValid())
        return;
    form->CollectFields();
    accept();
}

void QDlgAddElement::on_btn_Cancel_clicked()
{
    reject();
}
