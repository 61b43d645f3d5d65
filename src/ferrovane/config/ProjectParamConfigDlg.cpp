/*
 * Edits working copies of a pipe section record and a project record. The constructor copies both,
 * InitUI fills the choice lists, and UpdateUI puts the copies into the widgets. While the dialog
 * runs, only the evaluation-criteria list and the test-direction segment write to the copies.
 * UpdateData reads everything else back when OK is pressed, just before accept().
 * UpdateLoadStatusList rebuilds the load-status list from the copy's criteria index, so the copy
 * must hold the new index before that call.
 */
#include "ProjectParamConfigDlg.h"

#include "DialogPlacement.h"
#include "ui_ProjectParamConfigDlg.h"
#include "widgets/FitComboBoxToItems.h"

#include <QSignalBlocker>

namespace {
// Used both to parse strBuildDate into the date widget and to write it back, so a date round-trips
// in the same text form.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Fixed-point text with a set number of decimals, for example Fixed(1.5, 2) gives "1.50" and
// Fixed(31.2, 6) gives "31.200000".
QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}
} // namespace

ProjectParamConfigDlg::ProjectParamConfigDlg(PipelineParam pipeline, ProjectParam project, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ProjectParamConfigDlg)
{
    ui->setupUi(this);
    CentreOnParent(*this);
    m_PipelineParam = pipeline;
    m_ProjectParam = project;
    // InitUI must run before UpdateUI: the combo boxes have to hold their items before a stored
    // index can be selected in them.
    InitUI();
    UpdateUI();
}

ProjectParamConfigDlg::~ProjectParamConfigDlg()
{
    delete ui;
}

void ProjectParamConfigDlg::InitUI()
{
    // Filling the lists must not reach the working copies.
    const QSignalBlocker blockCriteria(ui->EvaluationCriteria);
    ui->PipeSectionType->addItems({tr("YS雨水管道"), tr("WS污水管道"), tr("HS雨污合流管道")});
    ui->PipeSectionMaterial->addItems({tr("BL玻璃钢管"), tr("GG钢管"), tr("GH钢筋混凝土管"), tr("HDPE双壁波纹管"),
                                       tr("HN混凝土管"), tr("SL塑料管"), tr("SM石棉水泥管"), tr("TC陶瓷管"),
                                       tr("TT陶土管"), tr("ZS砖石沟"), tr("ZT铸铁管"), tr("钢塑料复合管"), tr("砂管")});
    // Adding the first item moves the current index of an empty box from -1 to 0 and emits
    // currentIndexChanged. Without the blocker, the auto-connected slot would write 0 into
    // nEvaluationCriteria before UpdateUI reads the stored value.
    ui->EvaluationCriteria->addItems(
        {tr("国家建设部标准"), tr("上海市地方标准"), tr("广东省地方标准"), tr("北京排水集团企业标准")});
    // nAreaProperty and nSoilProperty are positions in these lists, so the order of the entries is
    // part of the stored data.
    ui->AreaProperty->addItems(
        {tr("中心商业区、附近具有甲类民用建筑工程的区域(K=10)"), tr("交通干道、附近具有乙类民用建筑工程的区域(K=6)"),
         tr("其它行车道路、附近具有丙类民用建筑工程的区域(K=3)"), tr("所有其它区域或F<4时(K=0)")});
    ui->SoilProperty->addItems({tr("一般土层或F=0(T=0)"), tr("弱膨胀土(T=6)"), tr("中膨胀土、淤泥质土、红黏土(T=8)"),
                                tr("粉砂层、强膨胀土、淤泥(T=10)")});
    ui->TestDirection->addItems({tr("顺向"), tr("逆向")}, -1);
    // LoadStatus is left out here because its items change with the criteria; UpdateLoadStatusList
    // fits it each time it refills it.
    for (QComboBox* choice :
         {ui->PipeSectionType, ui->PipeSectionMaterial, ui->EvaluationCriteria, ui->AreaProperty, ui->SoilProperty})
        FitComboBoxToItems(choice);
    // The direction goes into the copy as soon as it changes, since UpdateData does not read this
    // widget.
    connect(ui->TestDirection, &QSegment::currentChanged, this, &ProjectParamConfigDlg::OnSegmentChanged);
}

void ProjectParamConfigDlg::UpdateUI()
{
    ui->Tester->setText(m_ProjectParam.strTester);
    ui->TestDevice->setText(m_ProjectParam.strTestDevice);
    ui->TestUnit->setText(m_ProjectParam.strTestUnit);
    ui->TestSite->setText(m_ProjectParam.strTestSite);
    ui->ProjectName->setText(m_ProjectParam.strProjectName);
    ui->StartWellID->setText(m_PipelineParam.strStartWellID);
    ui->EndWellID->setText(m_PipelineParam.strEndWellID);
    ui->OwnUnit->setText(m_PipelineParam.strOwnUnit);

    ui->WellElevation->setText(Fixed(m_PipelineParam.fWellElevation, 2));
    ui->BuriedDepth->setText(Fixed(m_PipelineParam.fBuriedDepth, 2));
    ui->PipeBranchDepth->setText(Fixed(m_PipelineParam.fPipeBranchDepth, 2));
    ui->PipeSectionLen->setText(Fixed(m_PipelineParam.fPipeSectionLen, 2));
    ui->DesignGrade->setText(Fixed(m_PipelineParam.fDesignGrade, 2));
    ui->WellLatitude->setText(Fixed(m_PipelineParam.fWellLatitude, 6));
    ui->WellLongitude->setText(Fixed(m_PipelineParam.fWellLongitude, 6));
    ui->PipeSectionDiameter->setText(QString::number(m_PipelineParam.nPipeSectionDiameter));

    ui->TestDirection->setCurrentIndex(m_PipelineParam.nTestDirction, false);

    const QDate buildDate = QDate::fromString(m_PipelineParam.strBuildDate, kDateFormat);
    if (buildDate.isValid())
        ui->BuildDate->setDate(buildDate);

    ui->PipeSectionType->setCurrentIndex(m_PipelineParam.nPipeSectionType);
    // The material is shown as edit text rather than by index, so a name that is not in the list
    // still appears as stored.
    ui->PipeSectionMaterial->setEditText(m_PipelineParam.strPipeSectionMaterial);
    {
        // Blocked so the slot does not rebuild the load-status list here; UpdateUI rebuilds it
        // once at its end, after every index is set.
        const QSignalBlocker blockCriteria(ui->EvaluationCriteria);
        ui->EvaluationCriteria->setCurrentIndex(m_PipelineParam.nEvaluationCriteria);
    }
    ui->SoilProperty->setCurrentIndex(m_PipelineParam.nSoilProperty);
    ui->AreaProperty->setCurrentIndex(m_PipelineParam.nAreaProperty);
    UpdateLoadStatusList();
}

void ProjectParamConfigDlg::UpdateLoadStatusList()
{
    // Clearing empties the list and leaves its current index at -1. For the national standard
    // (criteria index 0) the list stays empty, so OK then stores -1 in nLoadStatus.
    ui->LoadStatus->clear();
    if (m_PipelineParam.nEvaluationCriteria == 0)
        return;
    ui->LoadStatus->addItems({tr("雨污合流管渠保证降雨重现期>=5年(F=0.0)"), tr("重现期>=3且<5年(F=0.3)"),
                              tr("重现期>=2且<3年(F=0.6)"), tr("重现期<2年(F=1.0)")});
    FitComboBoxToItems(ui->LoadStatus);
    // nLoadStatus in the copy changes only on OK, so switching from a local standard to the
    // national one and on to another local one brings back the load status the dialog started
    // with.
    ui->LoadStatus->setCurrentIndex(m_PipelineParam.nLoadStatus);
}

void ProjectParamConfigDlg::UpdateData()
{
    m_ProjectParam.strTester = ui->Tester->text();
    m_ProjectParam.strTestUnit = ui->TestUnit->text();
    m_ProjectParam.strTestDevice = ui->TestDevice->text();
    m_ProjectParam.strTestSite = ui->TestSite->text();
    m_ProjectParam.strProjectName = ui->ProjectName->text();
    m_PipelineParam.strStartWellID = ui->StartWellID->text();
    m_PipelineParam.strEndWellID = ui->EndWellID->text();
    m_PipelineParam.strOwnUnit = ui->OwnUnit->text();

    // Text that is not a number reads as 0.
    m_PipelineParam.fWellElevation = ui->WellElevation->text().toFloat();
    m_PipelineParam.fPipeSectionLen = ui->PipeSectionLen->text().toFloat();
    m_PipelineParam.fBuriedDepth = ui->BuriedDepth->text().toFloat();
    m_PipelineParam.fPipeBranchDepth = ui->PipeBranchDepth->text().toFloat();
    m_PipelineParam.fDesignGrade = ui->DesignGrade->text().toFloat();
    // Latitude and longitude are read as double; the other measures are read as float.
    m_PipelineParam.fWellLatitude = ui->WellLatitude->text().toDouble();
    m_PipelineParam.fWellLongitude = ui->WellLongitude->text().toDouble();
    // Base 10, and text that is not an integer gives 0.
    m_PipelineParam.nPipeSectionDiameter = ui->PipeSectionDiameter->text().toInt(nullptr, 10);

    m_PipelineParam.nPipeSectionType = ui->PipeSectionType->currentIndex();
    // An empty material box leaves the stored material name and index as they were.
    UpdateMaterial();
    // The slot has already stored this index; reading it again gives the same value.
    m_PipelineParam.nEvaluationCriteria = ui->EvaluationCriteria->currentIndex();
    m_PipelineParam.nAreaProperty = ui->AreaProperty->currentIndex();
    m_PipelineParam.nSoilProperty = ui->SoilProperty->currentIndex();
    // Gives -1 while the national standard empties the list.
    m_PipelineParam.nLoadStatus = ui->LoadStatus->currentIndex();
    // Always written. A stored date that did not parse is replaced by whatever date the widget
    // showed.
    m_PipelineParam.strBuildDate = ui->BuildDate->date().toString(kDateFormat);
}

void ProjectParamConfigDlg::UpdateMaterial()
{
    const QString material = ui->PipeSectionMaterial->currentText().trimmed();
    if (material.isEmpty())
        return;
    // The record's list holds the untranslated names: a translated pick or a
    // typed name is kept as a name of its own.
    m_PipelineParam.strPipeSectionMaterial = material;
    // indexOf gives -1 for any name not found in m_listPipeMaterial, so such a material is stored
    // by name with index -1.
    m_PipelineParam.nPipeSectionMaterial = m_PipelineParam.m_listPipeMaterial.indexOf(material);
}

void ProjectParamConfigDlg::on_OKBtn_clicked()
{
    // The copies must be filled before accept(), because the caller reads them once exec()
    // returns.
    UpdateData();
    accept();
}

void ProjectParamConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}

void ProjectParamConfigDlg::on_EvaluationCriteria_currentIndexChanged(int /*index*/)
{
    // Stored at once because UpdateLoadStatusList decides from the copy, not from the widget.
    m_PipelineParam.nEvaluationCriteria = ui->EvaluationCriteria->currentIndex();
    UpdateLoadStatusList();
}

void ProjectParamConfigDlg::OnSegmentChanged(int index)
{
    m_PipelineParam.nTestDirction = index;
}
