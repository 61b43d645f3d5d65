#include "shell/QDlgSetLanguage.h"

#include "settings/CLanguageSettings.h"
#include "ui_QDlgSetLanguage.h"
#include "widgets/LoadStyleSheet.h"

namespace {
// Items of the language list.
const int kChineseIndex = 0;
const int kEnglishIndex = 1;
} // namespace

QDlgSetLanguage::QDlgSetLanguage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui::QDlgSetLanguage)
    , m_nInitialIndex(CLanguageSettings::getInstance()->IsChinese() ? kChineseIndex : kEnglishIndex)
{
    ui->setupUi(this);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QWidget.css"));
    LoadStyleSheet(ui->btn_OK, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css"));
    LoadStyleSheet(ui->btn_Cancel, QStringLiteral(":/css/Theme/QSS/QPushButton_Cancel.css"));
    ui->cmbLanguage->setCurrentIndex(m_nInitialIndex);
}

QDlgSetLanguage::~QDlgSetLanguage()
{
    delete ui;
}

void QDlgSetLanguage::on_btn_OK_clicked()
{
    if (ui->cmbLanguage->currentIndex() != m_nInitialIndex)
        accept();
    else
        reject();
}

void QDlgSetLanguage::on_btn_Cancel_clicked()
{
    reject();
}
