/*
 * Builds one check box for each name in the settings' four defect lists, ticks the names already
 * chosen, and shows the two groups of one structure kind at a time. The segmented control switches
 * the kind. OK gathers the ticked names of the kind on show, in group order, and then accepts;
 * Cancel leaves the given list untouched.
 */
#include "WellDefectOptionsDlg.h"

#include "ui_WellDefectOptionsDlg.h"

#include <QCheckBox>
#include <QVBoxLayout>

WellDefectOptionsDlg::WellDefectOptionsDlg(const SonarSysConfigParam& settings, const QStringList& chosen,
                                           QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::WellDefectOptionsDlg>())
    , m_SysConfigParam(settings)
    , m_strListChosen(chosen)
{
    ui->setupUi(this);
    // The name pointers point into the dialog's own copy of the settings, so they stay valid for
    // its whole life. This group order makes OK list outer names before inner ones.
    m_groups = {{
        {ui->widget_OuterWell, ui->OuterWellWidget, &m_SysConfigParam.strListOuterWellDefect, kWell, {}},
        {ui->widget_InnerWell, ui->InnerWellWidget, &m_SysConfigParam.strListInnerWellDefect, kWell, {}},
        {ui->widget_OutterInlet, ui->OuterInletWidget, &m_SysConfigParam.strListOuterInletDefect, kInlet, {}},
        {ui->widget_InnerInlet, ui->InnerInletWidget, &m_SysConfigParam.strListInnerInletDefect, kInlet, {}},
    }};

    // Item order matches the Segment enum: index 0 is kWell and index 1 is kInlet.
    ui->segWellType->addItems({tr("检查井"), tr("雨水口")}, -1);
    connect(ui->segWellType, &QSegment::currentChanged, this, &WellDefectOptionsDlg::OnSegmentChanged);

    // The boxes exist only after BuildGroups, so the ticking and the scan below must come after
    // it.
    BuildGroups();
    TickChosen();

    // A structure with any well defect is a well; anything else, nothing
    // ticked included, opens as a rain inlet.
    bool wellTicked = false;
    for (const DefectGroup& group : m_groups) {
        for (const QCheckBox* box : group.boxes)
            wellTicked = wellTicked || (group.segment == kWell && box->isChecked());
    }
    const int segment = wellTicked ? kWell : kInlet;
    ui->segWellType->setCurrentIndex(segment, false);
    // Called directly so that visibility and m_nSegment are set without relying on a change
    // signal.
    ShowSegment(segment);
}

WellDefectOptionsDlg::~WellDefectOptionsDlg() = default;

void WellDefectOptionsDlg::BuildGroups()
{
    for (DefectGroup& group : m_groups) {
        auto* layout = new QVBoxLayout(group.container);
        for (const QString& name : *group.names) {
            auto* box = new QCheckBox(name, group.container);
            layout->addWidget(box);
            group.boxes << box;
        }
    }
}

void WellDefectOptionsDlg::TickChosen()
{
    for (DefectGroup& group : m_groups) {
        for (QCheckBox* box : group.boxes)
            box->setChecked(m_strListChosen.contains(box->text(), Qt::CaseSensitive));
    }
}

void WellDefectOptionsDlg::ShowSegment(int segment)
{
    m_nSegment = segment;
    for (DefectGroup& group : m_groups)
        group.group->setVisible(group.segment == segment);
}

void WellDefectOptionsDlg::OnSegmentChanged(int index)
{
    // Reacts only to the well-type control.
    if (sender() != ui->segWellType)
        return;
    ShowSegment(index);
}

void WellDefectOptionsDlg::on_OKBtn_clicked()
{
    // Ticks on the kind not on show are left out.
    m_strListChosen.clear();
    for (const DefectGroup& group : m_groups) {
        if (group.segment != m_nSegment)
            continue;
        for (const QCheckBox* box : group.boxes) {
            if (box->isChecked())
                m_strListChosen << box->text();
        }
    }
    accept();
}

void WellDefectOptionsDlg::on_CANCELBtn_clicked()
{
    reject();
}
