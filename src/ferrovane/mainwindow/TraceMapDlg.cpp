/*
 * Fills the slope and path views from the document's trace points and keeps them current through
 * the track model's signals. The dialog holds only its generated form, which it deletes on
 * destruction.
 */
#include "TraceMapDlg.h"

#include "model/CModelDoc.h"
#include "ui_TraceMapDlg.h"

TraceMapDlg::TraceMapDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::TraceMapDlg)
{
    ui->setupUi(this);
    if (parent) {
        const QRect area = parent->geometry();
        // Centres by size alone: a 400-wide dialog over a parent at x 100 and 1000 wide goes to x
        // 400.
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
    const CModelData* track = &CModelDoc::Instance()->m_ModelData;
    connect(track, &CModelData::TraceMapChanged, this, &TraceMapDlg::TraceMapChanged);
    connect(track, &CModelData::AngleChanged, this, &TraceMapDlg::AngleChanged);
    TraceMapChanged();
}

TraceMapDlg::~TraceMapDlg()
{
    delete ui;
}

void TraceMapDlg::TraceMapChanged()
{
    const CModelDoc* doc = CModelDoc::Instance();
    CMapGraphView* path = ui->TraceGraphView;
    CGradeGraphView* slope = ui->GradeGraphView;
    // Both views are cleared and refilled from the whole list, so each new point costs a pass over
    // the full track.
    path->Clear();
    slope->ClearData();
    slope->m_fDesignGrade = doc->m_PipelineParam.fDesignGrade;
    for (const CModelData::TracePoint& point : doc->m_ModelData.m_vecTracePoint) {
        slope->m_vecDistance.append(point.fDistance);
        // Heights are divided by 1000 for the slope graph: 1500 becomes 1.5.
        slope->m_vecHeight.append(point.nHeight / 1000.0);
        slope->m_vecAngle.append(point.fTiltF2B);
        path->AddPoint(point.fDistance, point.nLPhead);
    }
    // The path view gets points only through AddPoint, so it is repainted here.
    RefreshViews();
}

void TraceMapDlg::AngleChanged(int heading)
{
    ui->TraceGraphView->SetAngle(heading);
}

void TraceMapDlg::RefreshViews()
{
    ui->GradeGraphView->UpdateGraph();
    ui->TraceGraphView->update();
}
