/*
 * Edits a copy of the system settings. kSwitches and kNumberFields pair widget object names with
 * member pointers, so UpdateUI and UpdateData walk the same tables in opposite directions. Wheel
 * sizes map through kWheelSizes. The segments write to the copy as soon as they change, and each
 * sub-dialog writes into the copy only when it is accepted. UpdateData reads the remaining fields
 * back on OK. The constructor copies the record before InitUI because InitUI reads nRobotType.
 */
#include "SysParamConfigDlg.h"

#include "DialogPlacement.h"
#include "DistanceCorrectionConfig.h"
#include "NativePickers.h"
#include "SaveFileNameConfig.h"
#include "SubtitleConfigDlg.h"
#include "TitlesConfigDlg.h"
#include "VideoParamConfigDlg.h"
#include "ui_SysParamConfigDlg.h"

#include <QDebug>
#include <iterator>

namespace {
// Each switch carries the name of the field it edits.
const struct
{
    // findChild looks the widget up by this string, so the string must equal the widget's object
    // name in the form.
    const char* name;
    bool SysConfigParam::*field;
} kSwitches[] = {
    {"bShowProInfo", &SysConfigParam::bShowProInfo},     {"bShowAlarmSound", &SysConfigParam::bShowAlarmSound},
    {"bShowState", &SysConfigParam::bShowState},         {"bShowLED", &SysConfigParam::bShowLED},
    {"bShowDateTime", &SysConfigParam::bShowDateTime},   {"bShowAlarmInfo", &SysConfigParam::bShowAlarmInfo},
    {"bAlarmDistance", &SysConfigParam::bAlarmDistance}, {"bEnabledClutch", &SysConfigParam::bEnabledClutch},
    {"bMountSonar", &SysConfigParam::bMountSonar},       {"bShowTitles", &SysConfigParam::bShowTitles},
};

// Number fields with the decimals they show; OK reads back what is shown.
const struct
{
    const char* name;
    float SysConfigParam::*field;
    // For example, 3.14159 with 2 decimals is shown as "3.14", and OK then stores 3.14.
    int decimals;
} kNumberFields[] = {
    {"fAlarmDistance", &SysConfigParam::fAlarmDistance, 2},
    {"fAlarmDipAngle", &SysConfigParam::fAlarmDipAngle, 2},
    {"fAlarmMinBaro", &SysConfigParam::fAlarmMinBaro, 1},
    {"fAlarmMaxBaro", &SysConfigParam::fAlarmMaxBaro, 1},
    {"fSetStartDistance", &SysConfigParam::fSetStartDistance, 2},
    {"fSlopCrrection", &SysConfigParam::fSlopCrrection, 2},
};

// Wheel diameters in inches, in the order of the wheel list.
const int kWheelSizes[] = {10, 8, 6, 4};

// The value of nRobotType that shows the sonar switch.
constexpr int kAllTerrainEdition = 1;
// Upper bounds used to clamp the reset angles on OK; the lower bound is 0.
constexpr int kResetAngleHTop = 360;
constexpr int kResetAngleVTop = 180;
// Top of the lamp brightness control's range.
constexpr int kLampBrightnessTop = 140;
} // namespace

SysParamConfigDlg::SysParamConfigDlg(const SysConfigParam* param, bool bEnable, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SysParamConfigDlg)
{
    ui->setupUi(this);
    ui->label_AzimuthType->hide();
    ui->nAzimuthType->hide();
    ui->SpeedValue0->hide();
    ui->SpeedValue3->hide();
    CentreOnParent(*this);
    if (param)
        m_SysConfigParam = *param;
    InitUI();
    // The range is set before UpdateUI, so setValue sees the full range of 0 to 140.
    ui->nSubMainLed->setRange(0, kLampBrightnessTop);
    UpdateUI();

    // A running recording keeps its folder, and the sonar its mount.
    for (QWidget* locked : {static_cast<QWidget*>(ui->strVideoPath), static_cast<QWidget*>(ui->VideoPathChangeBtn),
                            static_cast<QWidget*>(ui->bShowTitles), static_cast<QWidget*>(ui->bMountSonar)})
        locked->setEnabled(bEnable);
    // The main camera button needs both the settings flag and a stopped recording.
    ui->MainVideoConfigBtn->setVisible(m_SysConfigParam.bShowMainVideoConfigBtn && bEnable);
    ui->nSubMainLed->setVisible(m_SysConfigParam.bShowSubMainLed);
    ui->nSubMainLed_label->setVisible(m_SysConfigParam.bShowSubMainLed);
    // The title switch is hidden, yet it is still in kSwitches, so its stored value passes through
    // unchanged.
    ui->label_bShowTitles->hide();
    ui->bShowTitles->hide();
}

SysParamConfigDlg::~SysParamConfigDlg()
{
    delete ui;
}

void SysParamConfigDlg::InitUI()
{
    ui->nWheelSize->addItems({tr("加大(10寸)"), tr("大(8寸)"), tr("中(6寸)"), tr("小(4寸)")});
    ui->nLengthWidthRatio->addItems({tr("自适应"), QStringLiteral("4:3"), QStringLiteral("16:9")});

    ui->nAzimuthType->addItems({tr("罗盘"), tr("时钟")}, -1);
    ui->segLanguage->addItems({QStringLiteral("中文"), QStringLiteral("English")}, -1);
    ui->segRunSpeedUnit->addItems({QStringLiteral("m/min"), QStringLiteral("m/s")}, -1);
    for (QSegment* segment : {ui->nAzimuthType, ui->segLanguage, ui->segRunSpeedUnit})
        connect(segment, &QSegment::currentChanged, this, &SysParamConfigDlg::OnSegmentChanged);

    // Only the all-terrain edition carries a sonar head.
    const bool allTerrain = m_SysConfigParam.nRobotType == kAllTerrainEdition;
    // The spacer label takes the sonar switch's place on other editions.
    ui->SpaceLabel_1->setVisible(!allTerrain);
    ui->label_bMountSonar->setVisible(allTerrain);
    ui->bMountSonar->setVisible(allTerrain);
}

void SysParamConfigDlg::UpdateUI()
{
    for (const auto& item : kSwitches)
        findChild<QSwitchButton*>(item.name)->setChecked(m_SysConfigParam.*item.field);

    // A size missing from the table also goes back as 10 on OK. For example, a stored 5 shows
    // index 0 and is saved as 10.
    int wheelItem = 0; // an unknown size shows as the largest wheel
    for (int i = 0; i < int(std::size(kWheelSizes)); ++i) {
        if (kWheelSizes[i] == m_SysConfigParam.nWheelSize)
            wheelItem = i;
    }
    ui->nWheelSize->setCurrentIndex(wheelItem);
    ui->nLengthWidthRatio->setCurrentIndex(m_SysConfigParam.nLengthWidthRatio);

    for (const auto& item : kNumberFields)
        findChild<QLineEdit*>(item.name)->setText(QString::number(m_SysConfigParam.*item.field, 'f', item.decimals));
    ui->nResetAngleH->setText(QString::number(m_SysConfigParam.nResetAngleH));
    ui->nResetAngleV->setText(QString::number(m_SysConfigParam.nResetAngleV));

    ui->nAzimuthType->setCurrentIndex(m_SysConfigParam.nAzimuthType, false);
    ui->segLanguage->setCurrentIndex(m_SysConfigParam.nLanguage, false);
    ui->segRunSpeedUnit->setCurrentIndex(m_SysConfigParam.nRunningSpeedUnit, false);

    ui->strVideoPath->setText(m_SysConfigParam.strVideoPath);
    ui->strCatchPicPath->setText(m_SysConfigParam.strCatchPicPath);

    // Only speeds 0 and 3 are shown; OK overwrites 1 and 2 with their partners.
    ui->CameraMoveV0->setValue(m_SysConfigParam.CameraMoveSpeed[0]);
    ui->CameraMoveV3->setValue(m_SysConfigParam.CameraMoveSpeed[3]);
    ui->nSubMainLed->setValue(m_SysConfigParam.nSubMainLed);
}

void SysParamConfigDlg::UpdateData()
{
    for (const auto& item : kSwitches)
        m_SysConfigParam.*item.field = findChild<QSwitchButton*>(item.name)->isChecked();

    const int wheelItem = ui->nWheelSize->currentIndex();
    // Guards against -1 from an empty list, which keeps the stored size.
    if (wheelItem >= 0 && wheelItem < int(std::size(kWheelSizes)))
        m_SysConfigParam.nWheelSize = kWheelSizes[wheelItem];
    m_SysConfigParam.nLengthWidthRatio = ui->nLengthWidthRatio->currentIndex();

    // Text that is not a number reads as 0.
    for (const auto& item : kNumberFields)
        m_SysConfigParam.*item.field = findChild<QLineEdit*>(item.name)->text().toFloat();
    // For example, "400" gives 360, "-5" gives 0 and "abc" gives 0.
    m_SysConfigParam.nResetAngleH = qBound(0, ui->nResetAngleH->text().toInt(nullptr, 10), kResetAngleHTop);
    m_SysConfigParam.nResetAngleV = qBound(0, ui->nResetAngleV->text().toInt(nullptr, 10), kResetAngleVTop);

    m_SysConfigParam.strCatchPicPath = ui->strCatchPicPath->text();
    m_SysConfigParam.strVideoPath = ui->strVideoPath->text();

    // Each slider sets both speeds of its axis.
    m_SysConfigParam.CameraMoveSpeed[0] = m_SysConfigParam.CameraMoveSpeed[1] = char(ui->CameraMoveV0->value());
    m_SysConfigParam.CameraMoveSpeed[2] = m_SysConfigParam.CameraMoveSpeed[3] = char(ui->CameraMoveV3->value());
    m_SysConfigParam.nSubMainLed = ui->nSubMainLed->value();
}

void SysParamConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}

void SysParamConfigDlg::on_OKBtn_clicked()
{
    UpdateData();
    qDebug() << " OK:" << m_SysConfigParam.nWheelSize;
    accept();
}

void SysParamConfigDlg::OnSegmentChanged(int index)
{
    // One slot serves three segments; sender() tells them apart.
    if (sender() == ui->nAzimuthType)
        m_SysConfigParam.nAzimuthType = index;
    else if (sender() == ui->segLanguage)
        m_SysConfigParam.nLanguage = index;
    else if (sender() == ui->segRunSpeedUnit)
        m_SysConfigParam.nRunningSpeedUnit = index;
}

void SysParamConfigDlg::PickFolder(const QString& title, QString& folder, QLineEdit* field)
{
    NativePickers::ChooseFolderFor(this, title, folder, folder, field);
}

void SysParamConfigDlg::on_VideoPathChangeBtn_clicked()
{
    PickFolder(tr("视频保存路径"), m_SysConfigParam.strVideoPath, ui->strVideoPath);
}

void SysParamConfigDlg::on_CatchPicPathChangeBtn_clicked()
{
    PickFolder(tr("截图保存路径"), m_SysConfigParam.strCatchPicPath, ui->strCatchPicPath);
}

void SysParamConfigDlg::on_MainVideoConfigBtn_clicked()
{
    // The camera dialog keeps nothing: there is nothing to take back.
    VideoParamConfigDlg dialog(nullptr);
    dialog.exec();
}

void SysParamConfigDlg::on_SubtitleConfigBtn_clicked()
{
    // The style is local, so the pointer stays valid for the whole exec(); the sub-dialog works on
    // a copy of it.
    const SubtitleStyle style = m_SysConfigParam.GetSubtitleStyle();
    SubtitleConfigDlg dialog(&style, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    qDebug() << "font:" << dialog.m_SubtitleStyle.subtitleFont.toString();
    m_SysConfigParam.SetSubtitleStyle(dialog.m_SubtitleStyle);
}

void SysParamConfigDlg::on_TitlesConfig_clicked()
{
    // The titles change only when the sub-dialog is accepted.
    TitlesConfigDlg dialog(m_SysConfigParam.GetTitles(), nullptr);
    if (dialog.exec() == QDialog::Accepted)
        m_SysConfigParam.SetTitles(dialog.m_TitlesParam);
}

void SysParamConfigDlg::on_DistanceCorrectionConfig_clicked()
{
    DistanceCorrectionConfig dialog(m_SysConfigParam.fDistanceCorrectionFactor, this);
    if (dialog.exec() == QDialog::Accepted)
        m_SysConfigParam.fDistanceCorrectionFactor = dialog.m_fCorrectionFactor;
}

void SysParamConfigDlg::on_SaveFileNameConfig_clicked()
{
    // For example, "a,b" gives two items and falls back to the defaults; an empty setting splits
    // into one empty item and does the same.
    QStringList items = m_SysConfigParam.strSaveFileNameType.split(QLatin1Char(','));
    if (items.size() < 3) {
        // The copy keeps the default even when the naming dialog is cancelled.
        items = SaveFileNameConfig::DefaultNameItems();
        m_SysConfigParam.strSaveFileNameType = items.join(QLatin1Char(','));
    }
    SaveFileNameConfig dialog(items, this);
    // Stores the keys comma-joined in their chosen order.
    if (dialog.exec() == QDialog::Accepted)
        m_SysConfigParam.strSaveFileNameType = dialog.m_listNameItems.join(QLatin1Char(','));
}
