/*
 * Edits the document's control record in place through a pointer, not a copy. LoadToForm fills the
 * form at construction. SaveFromForm parses the four integer limits, checks the lift run against
 * 0..kLiftTravelTop and the camera run against -90..90, and writes the record only when every
 * check passes. OK accepts only on success. With a null record the form keeps its designed values
 * and OK accepts without writing.
 */
#include "TestConfigDlg.h"

#include "ConfigNotice.h"
#include "model/PipeRobotReply.h"
#include "records/ControlParam.h"
#include "ui_TestConfigDlg.h"

#include <QIntValidator>

namespace {
// The tilt reading runs from 0 to 180 and is compared with a limit plus 90.
constexpr int kCameraLimitLowest = -90;
// Bounds of the camera limits as the operator enters them.
constexpr int kCameraLimitHighest = 90;

// A run between two turning points needs room inside the travel.
bool RunFits(int highest, int lowest, int travelBottom, int travelTop)
{
    // Equal limits fail because a run needs highest above lowest. For example, 60 and 10 fit in
    // 0..90, but 30 and 30 do not.
    return lowest >= travelBottom && highest <= travelTop && highest > lowest;
}
} // namespace

TestConfigDlg::TestConfigDlg(ControlParam* param, QWidget* parent)
    : QDialog(parent)
    , m_pControlParam(param)
    , ui(new Ui::TestConfigDlg)
{
    ui->setupUi(this);
    for (QLineEdit* edit : {ui->nAutoPanMax, ui->nAutoPanMin, ui->nAutoCameraVMax, ui->nAutoCameraVMin})
        edit->setValidator(new QIntValidator(edit));
    LoadToForm();
}

TestConfigDlg::~TestConfigDlg()
{
    delete ui;
}

void TestConfigDlg::LoadToForm()
{
    // Without a record the form keeps its designed values.
    if (!m_pControlParam)
        return;
    ui->bAutoPanUpDown->setChecked(m_pControlParam->bAutoPanUpDown);
    ui->bAutoCameraTiltRotate->setChecked(m_pControlParam->bAutoCameraH);
    ui->bAutoCameraTiltUpDown->setChecked(m_pControlParam->bAutoCameraV);
    ui->nAutoPanMax->setText(QString::number(m_pControlParam->nAutoPanMax));
    ui->nAutoPanMin->setText(QString::number(m_pControlParam->nAutoPanMin));
    ui->nAutoCameraVMax->setText(QString::number(m_pControlParam->nAutoCameraVMax));
    ui->nAutoCameraVMin->setText(QString::number(m_pControlParam->nAutoCameraVMin));
}

bool TestConfigDlg::SaveFromForm()
{
    if (!m_pControlParam)
        return true;
    bool panMaxRead = false;
    bool panMinRead = false;
    bool cameraMaxRead = false;
    bool cameraMinRead = false;
    // An empty edit or a lone "-" leaves its flag false.
    const int panMax = ui->nAutoPanMax->text().toInt(&panMaxRead, 10);
    const int panMin = ui->nAutoPanMin->text().toInt(&panMinRead, 10);
    const int cameraMax = ui->nAutoCameraVMax->text().toInt(&cameraMaxRead, 10);
    const int cameraMin = ui->nAutoCameraVMin->text().toInt(&cameraMinRead, 10);
    // All four limits must parse before any range is checked.
    if (!(panMaxRead && panMinRead && cameraMaxRead && cameraMinRead)) {
        ShowConfigNotice(tr("升降范围和垂直范围须填整数"));
        return false;
    }
    if (!RunFits(panMax, panMin, 0, PipeRobotReply::kLiftTravelTop)) {
        ShowConfigNotice(tr("云台升降范围须在0到%1之间，且上限大于下限").arg(PipeRobotReply::kLiftTravelTop));
        return false;
    }
    if (!RunFits(cameraMax, cameraMin, kCameraLimitLowest, kCameraLimitHighest)) {
        ShowConfigNotice(
            tr("镜头垂直范围须在%1到%2之间，且上限大于下限").arg(kCameraLimitLowest).arg(kCameraLimitHighest));
        return false;
    }

    // The record is written only after every check has passed, so a refused OK leaves it exactly
    // as it was.
    m_pControlParam->bAutoPanUpDown = ui->bAutoPanUpDown->isChecked();
    m_pControlParam->bAutoCameraH = ui->bAutoCameraTiltRotate->isChecked();
    m_pControlParam->bAutoCameraV = ui->bAutoCameraTiltUpDown->isChecked();
    m_pControlParam->nAutoPanMax = panMax;
    m_pControlParam->nAutoPanMin = panMin;
    m_pControlParam->nAutoCameraVMax = cameraMax;
    m_pControlParam->nAutoCameraVMin = cameraMin;
    return true;
}

void TestConfigDlg::on_OKBtn_clicked()
{
    // On failure the dialog stays open with the notice shown.
    if (SaveFromForm())
        accept();
}

void TestConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
