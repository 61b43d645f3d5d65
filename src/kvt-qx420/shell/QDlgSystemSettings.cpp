/*
 * Builds the four settings pages and commits them together: on OK each page writes its copy into
 * the QSystemInfo store, and the store is then saved to its file. A snapshot of the store's
 * content, taken before any page writes, lets a failed save put the content back as it was.
 */
#include "shell/QDlgSystemSettings.h"

#include "settings/QSystemInfo.h"
#include "shell/ElementRecord.h"
#include "shell/QPageCommonSettings.h"
#include "shell/QPageOptionSettings.h"
#include "shell/QPagePersonEquipment.h"
#include "shell/SystemSettingsResources.h"
#include "ui_QDlgSystemSettings.h"
#include "widgets/FitWidgetToScreen.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/MyMessageBox.h"
#include "widgets/ScreenScale.h"

#include <QDir>

QDlgSystemSettings::QDlgSystemSettings(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui::QDlgSystemSettings)
{
    InitSystemSettingsResources();
    ui->setupUi(this);
    FitWidgetToScreen(this, QSize(ScaleSize(802), ScaleSize(570)));
    ui->btn_OK->setFixedSize(ScaleSize(150), ScaleSize(45));
    ui->btn_Cancel->setFixedSize(ScaleSize(150), ScaleSize(45));
    AddPages();
    // The handlers' names do not match the on_object_signal pattern that setupUi connects by name,
    // so they are connected here.
    connect(ui->btn_OK, &QPushButton::clicked, this, &QDlgSystemSettings::on_btnOK_Clicked);
    connect(ui->btn_Cancel, &QPushButton::clicked, this, &QDlgSystemSettings::on_btnCancel_Clicked);

    setStyleSheet(QStringLiteral("font-size:12pt;background:rgb(21,73,154);"));
    LoadStyleSheet(ui->btn_OK, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css"));
    LoadStyleSheet(ui->btn_Cancel, QStringLiteral(":/css/Theme/QSS/QPushButton_Cancel.css"));
    LoadStyleSheet(ui->tab_setttings, QStringLiteral(":/css/Theme/QSS/QTabWidget.css"));
}

QDlgSystemSettings::~QDlgSystemSettings()
{
    delete ui;
}

void QDlgSystemSettings::AddPages()
{
    m_pCommonPage = new QPageCommonSettings(this);
    m_pOptionPage = new QPageOptionSettings(this);
    // The people and equipment tabs are the same page class, built once with PersonKind and once
    // with EquipmentKind.
    m_pPersonPage = new QPagePersonEquipment(PersonKind, this);
    m_pEquipmentPage = new QPagePersonEquipment(EquipmentKind, this);
    ui->tab_setttings->addTab(m_pCommonPage, tr("Common settings"));
    ui->tab_setttings->addTab(m_pOptionPage, tr("Option settings"));
    ui->tab_setttings->addTab(m_pPersonPage, tr("Personal manager"));
    ui->tab_setttings->addTab(m_pEquipmentPage, tr("Equipment manager"));
    ui->tab_setttings->setCurrentIndex(0);
}

void QDlgSystemSettings::on_btnOK_Clicked()
{
    QSystemInfo* store = QSystemInfo::getInstance();
    // Taken before any page writes, so it holds what the store held when OK was pressed.
    const QSystemInfo::Content before = store->GetContent();
    m_pCommonPage->SaveSettings();
    m_pOptionPage->WriteBack();
    m_pPersonPage->WriteBack();
    m_pEquipmentPage->WriteBack();
    QString strError;
    if (!store->saveXml(&strError)) {
        // The store gets back what it held, so a Cancel after this leaves it
        // as it was.
        store->SetContent(before);
        MyMessageBox::ShowMessage(this, tr("Error"),
                                  tr("The system settings could not be saved to %1: %2")
                                      .arg(QDir::toNativeSeparators(store->GetFilePath()), strError),
                                  2, 0, true);
        return;
    }
    accept();
}

void QDlgSystemSettings::on_btnCancel_Clicked()
{
    reject();
}
