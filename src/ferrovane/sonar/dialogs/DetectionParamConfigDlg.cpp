#include "DetectionParamConfigDlg.h"

#include "sonar/model/CSonarModelDoc.h"
#include "system/AppPaths.h"
#include "sonar/dialogs/SonarTip.h"
#include "ui_DetectionParamConfigDlg.h"

#include <QDebug>
#include <QFileDialog>
#include <QStandardItemModel>
#include <QtGlobal>

#include <cmath>

namespace {
enum PlayState { kPlaying = 1, kPaused = 2 };
enum ProjectRow { kDateRow = 0, kTesterRow, kUnitRow, kSiteRow, kProjectNameRow, kProjectRowCount };
enum Row {
    kStartId = 0,
    kStartType,
    kStartMaterial,
    kStartLid,
    kStartDefects,
    kStartLongitude,
    kStartLatitude,
    kStartElevation,
    kEndId,
    kEndType,
    kEndMaterial,
    kEndLid,
    kEndDefects,
    kPipeType,
    kAreaShape,
    kPipeMaterial,
    kDiameter,
    kStartDepth,
    kEndDepth,
    kPipeLen,
    kTestLen,
    kDirection,
    kBuildDate,
    kOwnUnit
};
constexpr float kTestLenChange = 0.00001f; // m
const QColor kRequiredBackground(241, 231, 230);
const QColor kRequiredText(225, 0, 0);
constexpr int kKeyColumnWidth = 200;

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void MarkRequired(QStandardItem* item)
{
    item->setBackground(kRequiredBackground);
    item->setForeground(kRequiredText);
}

} // namespace

DetectionParamConfigDlg::DetectionParamConfigDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DetectionParamConfigDlg>())
{
    ui->setupUi(this);
    // The rows are addressed by number, so every translation keeps these
    // keys in this order.
    m_strPipelineKeys =
        tr("起始井编号*,起始井类型,起始井材质,起始井盖材,起始井缺陷,起始井经度,起始井纬度,起始井高程(海拔，米),"
           "结束井编号*,结束井类型,结束井材质,结束井盖材,结束井缺陷,管段类型,截面形状,管段材质,管段直径(mm),"
           "起点埋深(mm),终点埋深(mm),管段长度(m),检测长度(m),检测方向,敷设年代,权属单位")
            .split(QLatin1Char(','));
    InitTables();
    SetProjectParamTableView();
    SetPipelineParamValues();
    ui->SaveAsTemplateBtn->hide();
}

DetectionParamConfigDlg::~DetectionParamConfigDlg() = default;

void DetectionParamConfigDlg::InitTables()
{
    m_pPipelineKeyModel = new QStandardItemModel(m_strPipelineKeys.size(), 1, this);
    for (int row = 0; row < m_strPipelineKeys.size(); ++row) {
        auto* key = new QStandardItem(m_strPipelineKeys[row]);
        key->setEditable(false);
        if (row == kStartId || row == kEndId)
            MarkRequired(key);
        m_pPipelineKeyModel->setItem(row, 0, key);
    }
    ui->PipelineParamTableView_Key->setModel(m_pPipelineKeyModel);
    ui->PipelineParamTableView_Key->setColumnWidth(0, kKeyColumnWidth);

    const QStringList projectKeys = {tr("检测日期"), tr("检测人员"), tr("检测单位"), tr("检测地点"),
                                     tr("工程名称") + QLatin1Char('*')};
    m_pProjectModel = new QStandardItemModel(kProjectRowCount, 2, this);
    for (int row = 0; row < kProjectRowCount; ++row) {
        auto* key = new QStandardItem(projectKeys[row]);
        key->setEditable(false);
        m_pProjectModel->setItem(row, 0, key);
        m_pProjectModel->setItem(row, 1, new QStandardItem);
    }
    m_pProjectModel->item(kDateRow, 1)->setEditable(false);
    MarkRequired(m_pProjectModel->item(kProjectNameRow, 0));
    ui->ProjectParamTableView->setModel(m_pProjectModel);

    m_pPipelineValueModel = new QStandardItemModel(m_strPipelineKeys.size(), 1, this);
    for (int row = 0; row < m_strPipelineKeys.size(); ++row)
        m_pPipelineValueModel->setItem(row, 0, new QStandardItem);
    ui->PipelineParamTableView->setModel(m_pPipelineValueModel);
}

void DetectionParamConfigDlg::SetSysConfigParam(const SonarSysConfigParam& settings)
{
    m_SysConfigParam = settings;
    SetPipelineParamTableView();
}

void DetectionParamConfigDlg::SetPipelineParamTableView()
{
    SetProjectParamTableView();
    SetPipelineParamValues();
}

void DetectionParamConfigDlg::SetProjectParamTableView()
{
    const SonarProjectParam& project = m_ProjectParam;
    const QString values[kProjectRowCount] = {project.strTestDate + QLatin1Char(' ') + project.strTestTime,
                                              project.strTester, project.strTestUnit, project.strTestSite,
                                              project.strProjectName};
    for (int row = 0; row < kProjectRowCount; ++row)
        m_pProjectModel->item(row, 1)->setText(values[row]);
    MarkRequired(m_pProjectModel->item(kProjectNameRow, 1));
}

void DetectionParamConfigDlg::SetPipelineParamValues()
{
    const SonarPipelineParam& p = m_PipelineParam;
    const SonarWellParam& start = p.StartWell;
    const SonarWellParam& end = p.EndWell;
    const QString values[] = {start.strID,
                              start.strType,
                              start.strWellMaterial,
                              start.strLidMaterial,
                              start.strListDefect.join(QLatin1Char(',')),
                              Fixed(start.fLongitude, 4),
                              Fixed(start.fLatitude, 4),
                              Fixed(double(start.fElevation), 2),
                              end.strID,
                              end.strType,
                              end.strWellMaterial,
                              end.strLidMaterial,
                              end.strListDefect.join(QLatin1Char(',')),
                              p.strPipeType,
                              p.nAreaShape == 0 ? QObject::tr("圆形") : QObject::tr("矩形"),
                              p.strPipeMaterial,
                              QString::number(p.nPipeDiameter),
                              Fixed(double(p.fStartBuriedDepth), 2),
                              Fixed(double(p.fEndBuriedDepth), 2),
                              Fixed(double(p.fPipeLen), 2),
                              Fixed(double(p.fTestLen), 2),
                              p.nTestDirction == 0 ? QObject::tr("顺流") : QObject::tr("逆流"),
                              p.strBuildDate,
                              p.strOwnUnit};
    static_assert(std::size(values) == kOwnUnit + 1, "one value per pipe-section row");
    for (int row = 0; row <= kOwnUnit; ++row)
        m_pPipelineValueModel->item(row, 0)->setText(values[row]);
    MarkRequired(m_pPipelineValueModel->item(kStartId, 0));
    MarkRequired(m_pPipelineValueModel->item(kEndId, 0));
}

void DetectionParamConfigDlg::SetTestLen(float length)
{
    if (!m_pPipelineValueModel || std::fabs(length - m_PipelineParam.fTestLen) <= kTestLenChange)
        return;
    m_PipelineParam.fTestLen = length;
    m_pPipelineValueModel->item(kTestLen, 0)->setText(Fixed(double(length), 2));
}

QString DetectionParamConfigDlg::PipelineValue(int row) const
{
    return m_pPipelineValueModel->item(row, 0)->text();
}

void DetectionParamConfigDlg::GetProjectParamTableView()
{
    m_ProjectParam.strTester = m_pProjectModel->item(kTesterRow, 1)->text();
    m_ProjectParam.strTestUnit = m_pProjectModel->item(kUnitRow, 1)->text();
    m_ProjectParam.strTestSite = m_pProjectModel->item(kSiteRow, 1)->text();
    m_ProjectParam.strProjectName = m_pProjectModel->item(kProjectNameRow, 1)->text();
}

void DetectionParamConfigDlg::GetPipelineParamTableView()
{
    SonarPipelineParam& p = m_PipelineParam;
    SonarWellParam& start = p.StartWell;
    SonarWellParam& end = p.EndWell;
    start.strID = PipelineValue(kStartId);
    start.strType = PipelineValue(kStartType);
    start.strWellMaterial = PipelineValue(kStartMaterial);
    start.strLidMaterial = PipelineValue(kStartLid);
    start.strListDefect = PipelineValue(kStartDefects).split(QLatin1Char(','));
    start.fLongitude = PipelineValue(kStartLongitude).toDouble();
    start.fLatitude = PipelineValue(kStartLatitude).toDouble();
    start.fElevation = PipelineValue(kStartElevation).toFloat();
    end.strID = PipelineValue(kEndId);
    end.strType = PipelineValue(kEndType);
    end.strWellMaterial = PipelineValue(kEndMaterial);
    end.strLidMaterial = PipelineValue(kEndLid);
    end.strListDefect = PipelineValue(kEndDefects).split(QLatin1Char(','));
    p.strPipeType = PipelineValue(kPipeType);
    p.nAreaShape = QStringList {QObject::tr("圆形"), QObject::tr("矩形")}.indexOf(PipelineValue(kAreaShape));
    p.strPipeMaterial = PipelineValue(kPipeMaterial);
    p.nPipeDiameter = int(PipelineValue(kDiameter).toFloat());
    p.fStartBuriedDepth = PipelineValue(kStartDepth).toFloat();
    p.fEndBuriedDepth = PipelineValue(kEndDepth).toFloat();
    p.fPipeLen = PipelineValue(kPipeLen).toFloat();
    p.fTestLen = PipelineValue(kTestLen).toFloat();
    p.nTestDirction = QStringList {QObject::tr("顺流"), QObject::tr("逆流")}.indexOf(PipelineValue(kDirection));
    p.strBuildDate = PipelineValue(kBuildDate);
    p.strOwnUnit = PipelineValue(kOwnUnit);
    qDebug() << "m_PipelineParam.nTestDirction:" << p.nTestDirction;
}

bool DetectionParamConfigDlg::CheckParam() const
{
    if (m_ProjectParam.strProjectName.trimmed().isEmpty() || m_ProjectParam.strTestSite.trimmed().isEmpty()) {
        ShowSonarTip(tr("工程名称、检测地点不能为空!"));
        return false;
    }
    if (m_PipelineParam.StartWell.strID.trimmed().isEmpty() || m_PipelineParam.EndWell.strID.trimmed().isEmpty()) {
        ShowSonarTip(tr("井号不能为空!"));
        return false;
    }
    return true;
}

void DetectionParamConfigDlg::CopyToDocument() const
{
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    doc->m_ProjectParam = m_ProjectParam;
    doc->m_PipelineParam = m_PipelineParam;
}

void DetectionParamConfigDlg::SaveParam()
{
    GetProjectParamTableView();
    GetPipelineParamTableView();
    if (!CheckParam())
        return;
    CopyToDocument();
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    doc->SaveDectionParamINIFile(QString());
    if (doc->m_VideoParam.nPipeDiameter != doc->m_PipelineParam.nPipeDiameter)
        doc->m_VideoParam.nPipeDiameter = doc->m_PipelineParam.nPipeDiameter;
}

void DetectionParamConfigDlg::on_SaveChangesBtn_clicked()
{
    SaveParam();
    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    const int playState = doc->m_VideoParam.nPlayState;
    if (playState == kPlaying || playState == kPaused)
        doc->UpdateParamToZLQFile();
}

void DetectionParamConfigDlg::on_SaveAsTemplateBtn_clicked()
{
    GetProjectParamTableView();
    GetPipelineParamTableView();
    if (!CheckParam())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("模块文件"), AppPaths::documentDir(),
                                                      tr("Param Template Files (*.xml *.XML)"));
    if (path.isEmpty())
        return;
    CopyToDocument();
    CSonarModelDoc::Instance()->SaveDectionParamINIFile(path);
}
