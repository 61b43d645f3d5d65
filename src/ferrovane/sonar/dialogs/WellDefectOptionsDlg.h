#pragma once

#include "sonar/model/SonarSysConfigParam.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class WellDefectOptionsDlg;
}

// The chooser of the defects found at one end of a pipe section, which is
// either an inspection well or a rain inlet. Each kind has an outer and an
// inner group of check boxes, built from the settings' four defect lists;
// the names chosen so far come ticked. OK keeps the ticks of the kind on
// show, outer group first.
class WellDefectOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    enum Segment { kWell = 0, kInlet = 1 };

    WellDefectOptionsDlg(const SonarSysConfigParam& settings, const QStringList& chosen, QWidget* parent = nullptr);
    ~WellDefectOptionsDlg() override;

    // What OK chose; the names given in until then.
    const QStringList& ChosenDefects() const { return m_strListChosen; }
    int CurrentSegment() const { return m_nSegment; }

private slots:
    void OnSegmentChanged(int index);
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    struct DefectGroup
    {
        QWidget* group;
        QWidget* container;
        const QStringList* names;
        Segment segment;
        QList<QCheckBox*> boxes;
    };

    void BuildGroups();
    void TickChosen();
    void ShowSegment(int segment);

    std::unique_ptr<Ui::WellDefectOptionsDlg> ui;
    SonarSysConfigParam m_SysConfigParam;
    QStringList m_strListChosen;
    // Outer well, inner well, outer inlet, inner inlet.
    std::array<DefectGroup, 4> m_groups;
    int m_nSegment = kWell;
};
