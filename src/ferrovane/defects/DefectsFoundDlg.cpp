/*
 * Keeps one working defect, m_DefectItem, between the form, the marking scene and the running
 * inspection. Kind and level reach it from the combo slots as they change; the other fields arrive
 * only through ReadFormInto, and the markings only through SceneToVectorItem. In judging mode the
 * caller loads the picture with LoadPic, and OK fills the working defect for the caller to read.
 * In browsing mode ShowEntry copies an entry of the running list in and rebuilds the scene, and
 * Modify, Delete and an OK with unsaved changes write through the document's defect store. The
 * picture file comes from a replaceable chooser kept in a function-local static.
 */
#include "defects/DefectsFoundDlg.h"

#include "defects/DefectDlgSettings.h"
#include "defects/GraphicsLengthMeasureitem.h"
#include "defects/GraphicsScene.h"
#include "defects/GraphicsTextItem.h"
#include "defects/GraphicsView.h"
#include "defects/ToolBar.h"
#include "defects/VectorGraphConversion.h"
#include "helpers/myHelper.h"
#include "mainwindow/frmMessageBox.h"
#include "model/CModelDoc.h"
#include "ui_DefectsFoundDlg.h"
#include "widgets/FitComboBoxToItems.h"
#include "widgets/FitWidgetToScreen.h"
#include "widgets/GradeChoiceBox.h"

#include <QAbstractSpinBox>
#include <QDebug>
#include <QDomDocument>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// How long, in milliseconds, each tip shown through myHelper::ShowTip stays.
constexpr int kTipMs = 800;
// A kind of -1 has no entry in the names list and is shown with its own text.
constexpr int kNoDefect = -1;
// Kinds 0 to 9 get property 0, the first entry of the property list; higher kinds get 1.
constexpr int kLastStructuralKind = 9;
// Scene y of the kind-name text that LoadPic adds in judging mode.
constexpr int kKindNameTop = 20;

// The default chooser. QFileDialog gives an empty string when the operator cancels, and
// OpenPicture ignores an empty path.
QString ChooseWithFileDialog(QWidget* parent, const QString& startPath)
{
    return QFileDialog::getOpenFileName(parent, DefectsFoundDlg::tr("Open Picture"), startPath,
                                        DefectsFoundDlg::tr("Picture (*.jpg)"));
}

DefectsFoundDlg::PictureChooser& CurrentPictureChooser()
{
    // Because the chooser is held in a function-local static, a replacement serves every dialog
    // until SetPictureChooser is called again.
    static DefectsFoundDlg::PictureChooser chooser = ChooseWithFileDialog;
    return chooser;
}

bool Confirmed(const QString& question)
{
    auto* box = new frmMessageBox();
    box->SetMessage(question, frmMessageBox::kQuestion);
    // Only an Accepted result counts as yes; closing the box any other way counts as no.
    return box->exec() == QDialog::Accepted;
}

const CModelData& RunningData()
{
    return CModelDoc::Instance()->m_ModelData;
}

// Every change of the running list goes through here, so that the
// recording's inspection file follows it.
DefectStore& RunningDefects()
{
    return CModelDoc::Instance()->m_DefectStore;
}

// The markings as element texts, in an order of their own: a rebuilt scene
// lists its markings the other way round.
QStringList SortedMarkingTexts(const QVector<VectorGraphItem>& entries)
{
    QStringList texts;
    for (const VectorGraphItem& entry : entries) {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Mark"));
        doc.appendChild(root);
        // Wrapping each entry under one root element lets its stored XML be compared as a single
        // string.
        entry.SaveToXml(doc, root);
        // Entries without an element store nothing either.
        if (root.hasChildNodes())
            texts << doc.toString();
    }
    // Sorting lets two lists that hold the same markings in different orders compare equal.
    texts.sort();
    return texts;
}

} // namespace

void DefectsFoundDlg::SetPictureChooser(PictureChooser chooser)
{
    // An empty std::function tests false, so passing one puts the file dialog back.
    CurrentPictureChooser() = chooser ? std::move(chooser) : ChooseWithFileDialog;
}

DefectsFoundDlg::DefectsFoundDlg(int nMode, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_DefectsFoundDlg)
    , m_nMode(nMode)
{
    ui->setupUi(this);
    // The document's laser spacing replaces g_nLaserLengthmm only when it is above 1; otherwise
    // the global keeps whatever it held.
    const int laserSpacing = CModelDoc::Instance()->m_ControlParam.nLaserLengthmm;
    if (laserSpacing > 1)
        g_nLaserLengthmm = laserSpacing;
    // The scene must exist before the combos are filled, because a kind change reaches
    // UpdateKindNameText, which reads m_pScene.
    InitScene();
    m_pToolBar = ui->ToolBarView;
    connect(m_pToolBar, &ToolBar::signalDeleteItem, this, &DefectsFoundDlg::deleteItem);
    connect(m_pToolBar, &ToolBar::signalToolRealChanged, this, &DefectsFoundDlg::ToolBarCheckChanged);
    InitCombos();

    if (m_nMode == BrowseMode)
        setWindowTitle(tr("缺陷查看"));
    else if (m_nMode == JudgeMode)
        setWindowTitle(tr("缺陷判读"));
    const bool browsing = m_nMode == BrowseMode;
    for (QWidget* button : {ui->PreItemBtn, ui->NextItemBtn, ui->DeleteBtn, ui->ModifyBtn})
        button->setVisible(browsing);
    ui->frameTmp->hide();
    ui->OpenPicBtn->hide();
    if (browsing)
        ShowEntry(0);
    ui->toolTip->setText(QString());
    ui->pictureWarning->hide();

    // The grid gives its rows no more than they ask for; a spin box at its
    // text's height has arrows too small to hit.
    for (QAbstractSpinBox* spin : ui->frame_2->findChildren<QAbstractSpinBox*>())
        spin->setMinimumHeight(spin->fontMetrics().height() * 3 / 2);
    // The picture keeps its size; a small screen gets the dialog whole.
    FitWidgetToScreen(this, size().expandedTo(minimumSizeHint()));
}

DefectsFoundDlg::~DefectsFoundDlg()
{
    delete ui;
}

void DefectsFoundDlg::InitScene()
{
    m_pView = ui->graphicsView;
    m_pScene = new GraphicsScene(this);
    m_pScene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    // The scene rectangle takes the view's size as it is now, before FitWidgetToScreen may resize
    // the dialog.
    m_pScene->setSceneRect(0, 0, m_pView->width(), m_pView->height());
    m_pView->centerOn(0, 0);
    m_pView->setScene(m_pScene);
}

void DefectsFoundDlg::InitCombos()
{
    {
        // The working defect already describes kind 0; filling the list is
        // no choice of the operator's.
        const QSignalBlocker blocker(ui->DefectName);
        ui->DefectName->addItems(DefectParam::GetDefectNames());
    }
    ui->DefectProperty->addItems({tr("结构性缺陷"), tr("功能性缺陷")});
    ui->DefectProperty->setEnabled(false);
    for (QComboBox* choice : {ui->DefectName, ui->DefectProperty})
        FitComboBoxToItems(choice);
    // The grades depend on the working defect's kind, so they are filled after the names.
    FillLevels();
}

void DefectsFoundDlg::FillLevels()
{
    const int kind = m_DefectItem.m_DefectParam.DefectName;
    GradeChoiceBox::Fill(ui->DefectLevel, DefectParam::GetDefectLevelTexts(unsigned(kind)));
}

QString DefectsFoundDlg::KindNameText() const
{
    const int kind = m_DefectItem.m_DefectParam.DefectName;
    if (kind == kNoDefect)
        return tr("正常");
    // A kind past the end of the names list reads as "NULL": with five names, kind 7 gives "NULL".
    return DefectParam::GetDefectNames().value(kind, QStringLiteral("NULL"));
}

void DefectsFoundDlg::UpdateKindNameText()
{
    const QList<QGraphicsItem*> items = m_pScene->items(Qt::DescendingOrder);
    // When the scene holds only the picture, or nothing, there is no kind-name text to change.
    if (items.size() <= 1)
        return;
    // The kind name lies just above the picture, or second from the top.
    auto* text = dynamic_cast<GraphicsTextItem*>(items.at(items.size() - 2));
    // Items come topmost first; with four items, index 2 is tried first and index 1 after it.
    if (!text)
        text = dynamic_cast<GraphicsTextItem*>(items.at(1));
    if (!text)
        return;
    text->setText(KindNameText());
    qDebug() << "DefectName_currentIndexChanged:" << KindNameText();
}

void DefectsFoundDlg::on_DefectName_currentIndexChanged(int index)
{
    DefectParam& defect = m_DefectItem.m_DefectParam;
    // Only a real change of kind resets property and remark, so selecting the kind that a shown
    // entry already has keeps its stored remark.
    if (index != defect.DefectName) {
        defect.DefectName = index;
        // Kind 12 gives property 1, and kind 3 gives property 0.
        defect.DefectProperty = index > kLastStructuralKind ? 1 : 0;
        defect.strRemark = DefectParam::GetDefectDefinition(unsigned(index));
    }
    UpdateKindNameText();
    FillLevels();
    ui->DefectProperty->setCurrentIndex(defect.DefectProperty);
    ui->strRemark->setPlainText(defect.strRemark);
}

void DefectsFoundDlg::on_DefectLevel_currentIndexChanged(int index)
{
    m_DefectItem.m_DefectParam.DefectLevel = index;
}

void DefectsFoundDlg::ShowDefectItem()
{
    const DefectParam& defect = m_DefectItem.m_DefectParam;
    // Choosing the kind refills the grades at the mildest one.
    const int level = defect.DefectLevel;
    ui->DefectName->setCurrentIndex(defect.DefectName);
    ui->DefectLevel->setCurrentIndex(level);
    ui->DefectProperty->setCurrentIndex(defect.DefectProperty);
    ui->Distance->setValue(defect.fDistance);
    ui->Length->setValue(defect.fLength);
    ui->RingStart->setValue(defect.nRingStart);
    ui->RingEnd->setValue(defect.nRingEnd);
    ui->strRemark->setPlainText(defect.strRemark);
}

void DefectsFoundDlg::ReadDefectItem()
{
    // Kind and level are already in the working defect from the combo slots, so only the other
    // fields are copied.
    ReadFormInto(m_DefectItem.m_DefectParam);
}

void DefectsFoundDlg::ReadFormInto(DefectParam& defect) const
{
    defect.fDistance = float(ui->Distance->value());
    defect.fLength = float(ui->Length->value());
    defect.nRingStart = ui->RingStart->value();
    defect.nRingEnd = ui->RingEnd->value();
    defect.strRemark = ui->strRemark->toPlainText();
}

bool DefectsFoundDlg::LoadPic(const QString& path)
{
    QImage image;
    // A file that does not load leaves the scene and the working defect untouched.
    if (!image.load(path)) {
        qDebug() << "load pix failed." << path;
        return false;
    }
    return LoadPic(image, path);
}

bool DefectsFoundDlg::LoadPic(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    const QSize viewSize = m_pView->size();
    qDebug() << "LoadPic-view size:" << viewSize;
    // A fast scale that keeps the aspect ratio, then a smooth stretch to exactly the view's size:
    // a 1920x1080 picture in an 800x600 view becomes 800x450, then 800x600.
    const QPixmap picture = QPixmap::fromImage(image.scaled(viewSize, Qt::KeepAspectRatio, Qt::FastTransformation))
                                .scaled(viewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Kept for SceneToVectorItem, which hands it to the view's SavePicture; a null rectangle means
    // no picture has been loaded yet.
    m_rcPicture = picture.rect();
    m_pScene->addPixmap(picture);
    m_pScene->setPictureFlag(1);
    m_DefectItem.SetOrgImgPath(path);
    if (m_nMode == JudgeMode) {
        // Added after the picture, so it stacks just above it, which is where UpdateKindNameText
        // first looks for it.
        m_pScene->addItem(new GraphicsTextItem(QPointF(viewSize.width() / 2, kKindNameTop), KindNameText(), false));
        ShowDefectItem();
    }
    return true;
}

QVector<VectorGraphItem> DefectsFoundDlg::SceneEntries() const
{
    // Every item becomes an entry, the picture and the kind-name text included;
    // InitFromQGraphicsItem decides what each one stores.
    const QList<QGraphicsItem*> items = m_pScene->items(Qt::DescendingOrder);
    qDebug() << "Scene items count:" << items.size();
    QVector<VectorGraphItem> entries;
    for (int i = 0; i < items.size(); ++i) {
        qDebug() << "items :" << i + 1 << "  Type:" << items.at(i)->type();
        VectorGraphItem entry;
        VectorGraphConversion::InitFromQGraphicsItem(entry, items.at(i));
        entries.append(entry);
    }
    return entries;
}

void DefectsFoundDlg::SceneToVectorItem()
{
    m_DefectItem.m_VectorGrapth = SceneEntries();
    qDebug() << "m_VectorGrapth count:" << m_DefectItem.m_VectorGrapth.size();
    qDebug() << "VectorGraph XML:" << m_DefectItem.toXMLString();
    // Nothing to save before a picture was loaded.
    if (!m_rcPicture.isNull())
        m_pView->SavePicture(m_DefectItem.m_strDefectImgPath, m_rcPicture);
}

void DefectsFoundDlg::SceneFromVectorItem()
{
    m_pScene->init();
    // The scene is emptied first, so a picture that fails to load still leaves the markings drawn
    // on an empty scene.
    m_pScene->clear();
    LoadPic(m_DefectItem.m_strOrgImgPath);
    qDebug() << "m_VectorGrapth items count:" << m_DefectItem.m_VectorGrapth.size();
    for (const VectorGraphItem& entry : qAsConst(m_DefectItem.m_VectorGrapth)) {
        if (QGraphicsItem* item = VectorGraphConversion::CreateGraphicsItem(entry))
            m_pScene->addItem(item);
    }
}

void DefectsFoundDlg::ShowEntry(int index)
{
    const QVector<CDefectItem>& defects = RunningData().m_vecDefectItem;
    // An index outside the list leaves the shown defect as it is.
    if (index < 0 || index >= defects.size())
        return;
    // This is a copy: edits stay in the working defect until ModifyShownEntry writes it back.
    m_DefectItem = defects.at(index);
    SceneFromVectorItem();
    ShowDefectItem();
}

void DefectsFoundDlg::ShowPictureWarning(const QString& text)
{
    ui->pictureWarning->setText(text);
    ui->pictureWarning->show();
}

void DefectsFoundDlg::OpenPicture(const QString& path)
{
    // A cancelled choice gives an empty path, and then nothing changes, not even the stored
    // folder.
    if (path.isEmpty())
        return;
    static const QStringList formats = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp")};
    QImage image;
    // The suffix must equal one of the three exactly, so a file named a.JPG gets the warning.
    if (formats.contains(QFileInfo(path).suffix()) && image.load(path)) {
        m_pScene->init();
        m_pScene->clear();
        // The scene takes the image's own size, so the picture is not scaled to the view.
        m_pScene->setSceneRect(image.rect());
        m_pScene->addPixmap(QPixmap::fromImage(image));
        m_pScene->setPictureFlag(1);
    } else {
        QMessageBox::warning(this, tr("Warning"), tr("Format error!"), QMessageBox::Ok);
    }
    // The whole file path is stored, even after a format warning, and is used as the next starting
    // path.
    DefectDlgSettings::Instance().setOpenPicDir(path);
}

void DefectsFoundDlg::on_OpenPicBtn_clicked()
{
    OpenPicture(CurrentPictureChooser()(this, DefectDlgSettings::Instance().openPicDir()));
}

void DefectsFoundDlg::on_PreItemBtn_clicked()
{
    if (m_nCurIndex <= 0) {
        myHelper::ShowTip(tr("没有上一项了"), kTipMs);
        return;
    }
    ShowEntry(--m_nCurIndex);
}

void DefectsFoundDlg::on_NextItemBtn_clicked()
{
    // With three entries, index 2 is the last one, so the tip is shown instead.
    if (m_nCurIndex + 1 >= RunningData().m_vecDefectItem.size()) {
        myHelper::ShowTip(tr("没有下一项了"), kTipMs);
        return;
    }
    ShowEntry(++m_nCurIndex);
}

bool DefectsFoundDlg::ModifyShownEntry()
{
    // A declined question returns before the form is read, leaving the list untouched.
    if (!Confirmed(tr("确定要修改当前项吗?")))
        return false;
    ReadDefectItem();
    SceneToVectorItem();
    // Replace reports whether the file was written, and the tip tells the operator which; either
    // way the operator's yes is what is returned.
    const bool bWritten = RunningDefects().Replace(m_nCurIndex, m_DefectItem);
    myHelper::ShowTip(bWritten ? tr("已经保存修改操作") : tr("修改未能写入检测文件,停止录像时再试"), kTipMs);
    return true;
}

bool DefectsFoundDlg::HasUnsavedChanges() const
{
    const QVector<CDefectItem>& defects = RunningData().m_vecDefectItem;
    // An index outside the list has no stored entry to differ from.
    if (m_nCurIndex < 0 || m_nCurIndex >= defects.size())
        return false;
    const CDefectItem& stored = defects.at(m_nCurIndex);
    // Works on a copy, so the kind and level set by the slots stay and the form's fields are laid
    // over them without touching m_DefectItem.
    DefectParam shown = m_DefectItem.m_DefectParam;
    ReadFormInto(shown);
    // The fields are compared as their XML text and the markings as sorted element texts.
    return shown.toXMLString() != stored.m_DefectParam.toXMLString() ||
           SortedMarkingTexts(SceneEntries()) != SortedMarkingTexts(stored.m_VectorGrapth);
}

void DefectsFoundDlg::on_ModifyBtn_clicked()
{
    ModifyShownEntry();
}

void DefectsFoundDlg::on_DeleteBtn_clicked()
{
    const CModelData& data = RunningData();
    // Taken before Remove, because data refers to the list that Remove shortens.
    const bool bLast = data.m_vecDefectItem.size() == 1;
    if (!Confirmed(bLast ? tr("只判缺了一项，删除后就自动退出了，确定吗?") : tr("确定要删除当前项吗?")))
        return;
    // When the file cannot be changed, the entry stays and so does the dialog.
    if (!RunningDefects().Remove(m_nCurIndex)) {
        myHelper::ShowTip(tr("删除未能写入检测文件,该项保留"), kTipMs);
        return;
    }
    if (bLast) {
        // With the only entry gone, there is nothing left to show.
        reject();
        return;
    }
    // With three entries, deleting index 2 leaves two and shows index 1; deleting index 0 shows
    // the former second entry at index 0.
    m_nCurIndex = std::min(m_nCurIndex, int(data.m_vecDefectItem.size()) - 1);
    ShowEntry(m_nCurIndex);
}

void DefectsFoundDlg::on_OKBTN_clicked()
{
    if (m_nMode == BrowseMode) {
        // The shown entry changes only through Modify, so the marked picture
        // is saved only with it and never disagrees with the list.
        if (HasUnsavedChanges())
            ModifyShownEntry();
        accept();
        return;
    }
    // In judging mode, form and markings go into the working defect, which the caller reads after
    // accept.
    ReadDefectItem();
    SceneToVectorItem();
    accept();
}

void DefectsFoundDlg::on_CANCELBTN_clicked()
{
    reject();
}

void DefectsFoundDlg::deleteItem()
{
    const QList<QGraphicsItem*> selected = m_pScene->selectedItems();
    if (selected.isEmpty()) {
        ui->toolTip->setText(tr("请选择要删除的项"));
        return;
    }
    qDeleteAll(selected);
    m_pScene->init();
    ui->toolTip->clear();
}

void DefectsFoundDlg::ToolBarCheckChanged()
{
    ui->toolTip->setText(m_pToolBar->CurrentToolTip());
}
