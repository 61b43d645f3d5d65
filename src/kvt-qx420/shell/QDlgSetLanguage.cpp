/*
 * Sets the language list to the language in use and reports the user's choice; the dialog is
 * accepted only when that choice differs from the code in use.
 */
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
{
    ui->setupUi(this);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QWidget.css"));
    LoadStyleSheet(ui->btn_OK, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css"));
    LoadStyleSheet(ui->btn_Cancel, QStringLiteral(":/css/Theme/QSS/QPushButton_Cancel.css"));
    ui->cmbLanguage->setCurrentIndex(CLanguageSettings::getInstance()->IsChinese() ? kChineseIndex : kEnglishIndex);
    // The projects note wraps: the dialog is as tall as its lines need at
    // the dialog's width.
    setMinimumHeight(heightForWidth(width()));
}

QDlgSetLanguage::~QDlgSetLanguage()
{
    delete ui;
}

bool QDlgSetLanguage::IsChineseChosen() const
{
    return ui->cmbLanguage->currentIndex() == kChineseIndex;
}

void QDlgSetLanguage::on_btn_OK_clicked()
{
    // Choosing the language already in use rejects the dialog, so the caller neither asks for
    // confirmation nor restarts.
    if (!CLanguageSettings::getInstance()->IsCodeOf(IsChineseChosen()))
        accept();
    else
        reject();
}

void QDlgSetLanguage::on_btn_Cancel_clicked()
{
    reject();
}
