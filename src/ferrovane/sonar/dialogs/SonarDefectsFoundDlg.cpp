/*
 * Maps the kind selector's entries to defect kinds: entry 0 is the normal state (kind -1) and
 * entry i is the i-th detectable kind. Choosing a kind sets the record's kind, property and
 * default remark, and refills the grades. The ring range and remark text are read from the widgets
 * only on OK, which then accepts.
 */
#include "SonarDefectsFoundDlg.h"

#include "ui_SonarDefectsFoundDlg.h"
#include "widgets/FitComboBoxToItems.h"
#include "widgets/GradeChoiceBox.h"

namespace {
constexpr int kNoDefect = -1;
constexpr int kNormalEntry = 0;
// Kinds above this are functional defects, deposition onwards.
constexpr int kLastStructuralKind = 9;
} // namespace

SonarDefectsFoundDlg::SonarDefectsFoundDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SonarDefectsFoundDlg>())
{
    ui->setupUi(this);
    // The first entry becomes current as it is added, which shows the
    // normal state's (empty) grades and remark.
    ui->DefectName->addItem(SonarDefectParam::GetDefectDefinition(kNoDefect));
    for (int kind : m_DefectParam.listDetectableDefect)
        ui->DefectName->addItem(SonarDefectParam::GetDefectDefinition(kind));
    FitComboBoxToItems(ui->DefectName);
}

SonarDefectsFoundDlg::~SonarDefectsFoundDlg() = default;

int SonarDefectsFoundDlg::EntryOfKind(int kind) const
{
    // indexOf gives -1 for an absent kind, so +1 lands on the normal entry; with kinds {3, 7},
    // kind 7 is entry 2.
    return m_DefectParam.listDetectableDefect.indexOf(kind) + 1;
}

void SonarDefectsFoundDlg::FillGrades()
{
    GradeChoiceBox::Fill(ui->DefectLevel, SonarDefectParam::GetDefectLevelTexts(m_DefectParam.DefectName));
}

void SonarDefectsFoundDlg::SetDefectParam(const SonarDefectParam& param)
{
    m_DefectParam = param;
    // Choosing the kind refills the grades, which moves DefectLevel.
    const int level = m_DefectParam.DefectLevel;
    ui->DefectName->setCurrentIndex(EntryOfKind(m_DefectParam.DefectName));
    ui->DefectLevel->setCurrentIndex(level);
    ui->RingStart->setValue(m_DefectParam.nRingStart);
    ui->RingEnd->setValue(m_DefectParam.nRingEnd);
    ui->strRemark->setPlainText(m_DefectParam.strRemark);
}

void SonarDefectsFoundDlg::on_DefectName_currentIndexChanged(int index)
{
    const QList<int>& kinds = m_DefectParam.listDetectableDefect;
    // An entry outside 0..size, such as -1 while the selector is empty, leaves the record alone
    // but still refills the grades.
    if (index >= kNormalEntry && index <= kinds.size()) {
        const int kind = index == kNormalEntry ? kNoDefect : kinds.at(index - 1);
        // Choosing the current kind again keeps the remark; only a change of kind replaces it with
        // the kind's definition.
        if (kind != m_DefectParam.DefectName) {
            m_DefectParam.DefectName = kind;
            m_DefectParam.DefectProperty = kind > kLastStructuralKind ? 1 : 0;
            m_DefectParam.strRemark = SonarDefectParam::GetDefectDefinition(kind);
        }
    }
    FillGrades();
    ui->strRemark->setPlainText(m_DefectParam.strRemark);
}

void SonarDefectsFoundDlg::on_DefectLevel_currentIndexChanged(int index)
{
    m_DefectParam.DefectLevel = index;
}

void SonarDefectsFoundDlg::on_OKBTN_clicked()
{
    // Ring range and remark are read only here, so Cancel leaves them as SetDefectParam set them,
    // while kind and grade were written as they changed.
    m_DefectParam.nRingStart = ui->RingStart->value();
    m_DefectParam.nRingEnd = ui->RingEnd->value();
    m_DefectParam.strRemark = ui->strRemark->toPlainText();
    accept();
}

void SonarDefectsFoundDlg::on_CANCELBTN_clicked()
{
    reject();
}
