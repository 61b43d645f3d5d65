/*
 * Edits a copy of the sonar system settings: five option lists chosen through the key list, two
 * folders, the recording step and the alarm angle. nKeyIndex picks the list that the add, edit,
 * delete and move buttons change in place through EditedList, and nValueIndex picks the entry in
 * it. After each change UpdateValueList rebuilds the value list and the edit line from the stored
 * list. Folders change when picked; the step and the angle are read back from their boxes only on
 * OK.
 */
#include "SonarSysParamConfigDlg.h"

#include "config/NativePickers.h"
#include "mainwindow/IconHelper.h"
#include "system/AppPaths.h"
#include "ui_SonarSysParamConfigDlg.h"

#include <QDebug>
#include <QDir>
#include <QtGlobal>

namespace {
constexpr int kGlyphSize = 18;
constexpr ushort kMoveUpGlyph = 0xE72B;
constexpr ushort kMoveDownGlyph = 0xE733;
constexpr ushort kAddGlyph = 0xE645;
constexpr ushort kDeleteGlyph = 0xE644;
constexpr ushort kEditGlyph = 0xE62F;
// Upper bound put on the recording step on OK, whatever range the spin box itself allows.
constexpr int kMaxStepDistance = 5000; // mm

// Row order of listWidget_key: it matches the order of the names added in the constructor and the
// cases of OptionList.
enum KeyRow { kWellType = 0, kWellMaterial, kLidMaterial, kPipeType, kPipeMaterial };

// An entry may not be empty nor hold the "," that joins the entries in the
// settings file. Blanks are kept: an entry differs from another by them.
bool IsAcceptableEntry(const QString& text)
{
    return !text.isEmpty() && !text.contains(QLatin1Char(','));
}
} // namespace

SonarSysParamConfigDlg::SonarSysParamConfigDlg(SonarSysConfigParam settings, QWidget* parent)
    : QDialog(parent)
    , m_SysConfigParam(std::move(settings))
    , ui(std::make_unique<Ui::SonarSysParamConfigDlg>())
{
    ui->setupUi(this);
    // Centres the dialog over the parent's window area.
    if (parent)
        move(parent->geometry().center() - rect().center());

    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->MoveUpBtn, QChar(kMoveUpGlyph), kGlyphSize);
    icons->SetIcon(ui->MoveDownBtn, QChar(kMoveDownGlyph), kGlyphSize);
    icons->SetIcon(ui->AddBtn, QChar(kAddGlyph), kGlyphSize);
    icons->SetIcon(ui->DelBtn, QChar(kDeleteGlyph), kGlyphSize);
    icons->SetIcon(ui->EditValueOkBtn, QChar(kEditGlyph), kGlyphSize);

    ui->listWidget_key->addItems({tr("检查井类型"), tr("检查井材质"), tr("井盖材质"), tr("管道类型"), tr("管道材质")});
    // nKeyIndex starts at 0, so the well types show first; the row must be set before
    // UpdateValueList, which reads the row from the widget.
    ui->listWidget_key->setCurrentRow(nKeyIndex);
    UpdateValueList();

    ui->strVideoPath->setText(m_SysConfigParam.strVideoPath);
    ui->strCatchPicPath->setText(m_SysConfigParam.strCatchPicPath);
    ui->nStepDistanceToRecord->setValue(m_SysConfigParam.nStepDistanceToRecord);
    ui->nAlarmAngle->setValue(m_SysConfigParam.nAlarmAngle);
}

SonarSysParamConfigDlg::~SonarSysParamConfigDlg() = default;

QStringList& SonarSysParamConfigDlg::OptionList(int keyRow)
{
    switch (keyRow) {
    case kWellMaterial:
        return m_SysConfigParam.strListWellMaterial;
    case kLidMaterial:
        return m_SysConfigParam.strListLidMateria;
    case kPipeType:
        return m_SysConfigParam.strListPipeType;
    case kPipeMaterial:
        return m_SysConfigParam.strListPipeMaterial;
    default:
        return m_SysConfigParam.strListWellType;
    }
}

void SonarSysParamConfigDlg::UpdateValueList()
{
    const QStringList& list = OptionList(ui->listWidget_key->currentRow());
    ui->listWidget_value->clear();
    ui->listWidget_value->addItems(list);
    // A kept index past the end falls back to the first entry: index 3 with a two-entry list
    // becomes 0.
    if (nValueIndex >= list.size())
        nValueIndex = 0;
    // An emptied list has no entry to show; the edit line must not keep the
    // text of an entry that is gone.
    if (list.isEmpty()) {
        ui->lineEdit_value->clear();
        return;
    }
    ui->listWidget_value->setCurrentRow(nValueIndex);
    ui->lineEdit_value->setText(list.at(nValueIndex));
}

void SonarSysParamConfigDlg::on_listWidget_key_clicked(const QModelIndex& index)
{
    // nValueIndex is not reset here, so the same position is selected in the new list when it is
    // long enough.
    nKeyIndex = index.row();
    UpdateValueList();
}

void SonarSysParamConfigDlg::on_listWidget_value_clicked(const QModelIndex& index)
{
    nValueIndex = index.row();
    ui->lineEdit_value->setText(index.data().toString());
}

void SonarSysParamConfigDlg::on_AddBtn_clicked()
{
    const QString text = ui->lineEdit_value->text();
    QStringList& list = EditedList();
    // Duplicates are matched case-sensitively, so "Abc" and "abc" can both be kept; the new entry
    // goes to the end and the selection stays where it was.
    if (!IsAcceptableEntry(text) || list.contains(text, Qt::CaseSensitive))
        return;
    list.append(text);
    UpdateValueList();
}

void SonarSysParamConfigDlg::on_EditValueOkBtn_clicked()
{
    const QString text = ui->lineEdit_value->text();
    QStringList& list = EditedList();
    // Nothing to replace in an emptied list.
    if (!IsAcceptableEntry(text) || nValueIndex < 0 || nValueIndex >= list.size())
        return;
    // A text that any entry already has, the selected one included, leaves the list unchanged; the
    // refresh then puts the stored text back into the edit line.
    if (!list.contains(text, Qt::CaseSensitive))
        list[nValueIndex] = text;
    UpdateValueList();
}

void SonarSysParamConfigDlg::on_DelBtn_clicked()
{
    QStringList& list = EditedList();
    // Deleting the last entry leaves nValueIndex equal to the new size, and UpdateValueList then
    // selects entry 0: three entries, delete index 2, two remain, entry 0 selected.
    if (nValueIndex >= 0 && nValueIndex < list.size())
        list.removeAt(nValueIndex);
    UpdateValueList();
}

void SonarSysParamConfigDlg::MoveValue(int step)
{
    QStringList& list = EditedList();
    const int target = nValueIndex + step;
    // Nothing moves at either end: index 0 with step -1 gives target -1, and index 2 of three
    // entries with step +1 gives target 3.
    if (nValueIndex < 0 || nValueIndex >= list.size() || target < 0 || target >= list.size())
        return;
    list.swapItemsAt(nValueIndex, target);
    // The selection follows the moved entry.
    nValueIndex = target;
    UpdateValueList();
}

void SonarSysParamConfigDlg::on_MoveUpBtn_clicked()
{
    MoveValue(-1);
}

void SonarSysParamConfigDlg::on_MoveDownBtn_clicked()
{
    MoveValue(1);
}

void SonarSysParamConfigDlg::PickFolder(const QString& caption, QString& folder, QLineEdit* field)
{
    // The stored folder may be one of another machine; the chooser then
    // starts where file dialogs start.
    const QString start = QDir(folder).exists() ? folder : AppPaths::documentDir();
    NativePickers::ChooseFolderFor(this, caption, start, folder, field);
}

void SonarSysParamConfigDlg::on_VideoPathChangeBtn_clicked()
{
    PickFolder(tr("视频保存路径"), m_SysConfigParam.strVideoPath, ui->strVideoPath);
}

void SonarSysParamConfigDlg::on_CatchPicPathChangeBtn_clicked()
{
    PickFolder(tr("截图保存路径"), m_SysConfigParam.strCatchPicPath, ui->strCatchPicPath);
}

void SonarSysParamConfigDlg::on_OKBtn_clicked()
{
    // A step above 5000 mm is stored as 5000, and a negative one as 0.
    m_SysConfigParam.nStepDistanceToRecord = qBound(0, ui->nStepDistanceToRecord->value(), kMaxStepDistance);
    m_SysConfigParam.nAlarmAngle = ui->nAlarmAngle->value();
    qDebug() << " OK:" << m_SysConfigParam.nWheelSize;
    accept();
}

void SonarSysParamConfigDlg::on_CANCELBtn_clicked()
{
    reject();
}
