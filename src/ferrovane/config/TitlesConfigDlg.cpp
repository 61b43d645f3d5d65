/*
 * Edits a copy of the title block settings: which fields are shown and for how long. kSwitches
 * pairs switch object names with flag member pointers, so loading and saving walk the same table.
 * Three buttons carry the show mode. OK saves and accepts, and the caller reads m_TitlesParam.
 */
#include "TitlesConfigDlg.h"

#include "ui_TitlesConfigDlg.h"

namespace {
// Each switch of the form carries the name of the flag it edits.
const struct
{
    const char* name;
    bool TitlesParam::*flag;
} kSwitches[] = {
    {"bShowProjectName", &TitlesParam::bShowProjectName},
    {"bShowTester", &TitlesParam::bShowTester},
    {"bShowTestUnit", &TitlesParam::bShowTestUnit},
    {"bShowTestSite", &TitlesParam::bShowTestSite},
    {"bShowTestDate", &TitlesParam::bShowTestDate},
    {"bShowWellID", &TitlesParam::bShowWellID},
    {"bShowPipeSectionDiameter", &TitlesParam::bShowPipeSectionDiameter},
    {"bShowPipeSectionType", &TitlesParam::bShowPipeSectionType},
    {"bShowPipeSectionMaterial", &TitlesParam::bShowPipeSectionMaterial},
    {"bShowBuriedDepth", &TitlesParam::bShowBuriedDepth},
    {"bShowTestDirction", &TitlesParam::bShowTestDirction},
};

// The values stored in nShowMode.
enum ShowMode { kHidden = 0, kAlways = 1, kFirstTenSeconds = 2 };
} // namespace

TitlesConfigDlg::TitlesConfigDlg(TitlesParam param, QWidget* parent)
    : QDialog(parent)
    , m_TitlesParam(param)
    , ui(new Ui::TitlesConfigDlg)
{
    ui->setupUi(this);
    LoadToForm();
}

TitlesConfigDlg::~TitlesConfigDlg()
{
    delete ui;
}

void TitlesConfigDlg::LoadToForm()
{
    for (const auto& item : kSwitches)
        findChild<QSwitchButton*>(item.name)->setChecked(m_TitlesParam.*item.flag);
    // A mode from a hand-edited file leaves the form's own choice, ten seconds.
    switch (m_TitlesParam.nShowMode) {
    case kHidden:
        ui->swHideBtn->setChecked(true);
        break;
    case kAlways:
        ui->swAllwaysBtn->setChecked(true);
        break;
    case kFirstTenSeconds:
        ui->swTenBtn->setChecked(true);
        break;
    default:
        break;
    }
}

void TitlesConfigDlg::SaveFromForm()
{
    for (const auto& item : kSwitches)
        m_TitlesParam.*item.flag = findChild<QSwitchButton*>(item.name)->isChecked();
    // If no button is checked, nShowMode keeps the loaded value. A stored 7 leaves the ten-second
    // button checked, so OK saves 2.
    if (ui->swHideBtn->isChecked())
        m_TitlesParam.nShowMode = kHidden;
    else if (ui->swTenBtn->isChecked())
        m_TitlesParam.nShowMode = kFirstTenSeconds;
    else if (ui->swAllwaysBtn->isChecked())
        m_TitlesParam.nShowMode = kAlways;
}

void TitlesConfigDlg::on_OKBtn_clicked()
{
    SaveFromForm();
    accept();
}

void TitlesConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
