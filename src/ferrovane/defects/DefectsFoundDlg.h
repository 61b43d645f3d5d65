#pragma once

#include "records/CDefectItem.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <functional>

class GraphicsScene;
class GraphicsView;
class ToolBar;
class Ui_DefectsFoundDlg;

// The window in which the operator grades a defect and marks it on its
// picture. In judging mode (1) it works on one new defect that the caller
// presets and reads back after OK; in browsing mode (2) it walks through the
// running inspection's defects and modifies or deletes them through the
// document's defect store, which rewrites or deletes their rows in the
// recording's inspection file at once.
class DefectsFoundDlg : public QDialog
{
    Q_OBJECT

public:
    enum Mode { JudgeMode = 1, BrowseMode = 2 };

    // Asks for a picture file starting at `startPath`; empty when none was
    // chosen.
    using PictureChooser = std::function<QString(QWidget* parent, const QString& startPath)>;
    // Replaces the toolkit's file dialog (tests); an empty chooser restores it.
    static void SetPictureChooser(PictureChooser chooser);

    // In browsing mode the running defect list must hold a defect.
    DefectsFoundDlg(int nMode, QWidget* parent = nullptr);
    ~DefectsFoundDlg() override;

    // Puts the picture at `path`, stretched over the whole view, on the
    // scene and makes it the working defect's picture; in judging mode adds
    // the kind-name text and shows the working defect. False, changing
    // nothing, when the file does not load.
    bool LoadPic(const QString& path);
    // The same with the picture of `path` already in memory, while it may
    // still be on its way to the file; false, changing nothing, when it is
    // null.
    bool LoadPic(const QImage& image, const QString& path);
    // The scene's markings into the working defect, and the marked picture
    // saved beside the captured one.
    void SceneToVectorItem();
    // The working defect's picture and markings onto an emptied scene.
    void SceneFromVectorItem();
    // A warning about the picture, shown above it until the dialog closes.
    void ShowPictureWarning(const QString& text);
    // Shows a picture file unscaled in place of everything on the scene;
    // the working defect keeps its pictures.
    void OpenPicture(const QString& path);

    CDefectItem m_DefectItem;

public slots:
    void on_OpenPicBtn_clicked();
    void on_PreItemBtn_clicked();
    void on_NextItemBtn_clicked();
    void on_ModifyBtn_clicked();
    void on_DeleteBtn_clicked();
    void on_OKBTN_clicked();
    void on_CANCELBTN_clicked();
    void on_DefectName_currentIndexChanged(int index);
    void on_DefectLevel_currentIndexChanged(int index);
    void deleteItem();
    void ToolBarCheckChanged();

private:
    void InitScene();
    void InitCombos();
    void FillLevels();
    QString KindNameText() const;
    void UpdateKindNameText();
    void ShowDefectItem();
    void ReadDefectItem();
    // Distance, length, clock positions and remark as the form shows them.
    void ReadFormInto(DefectParam& defect) const;
    // Entry `index` of the running list becomes the shown defect.
    void ShowEntry(int index);
    // One entry per scene item, topmost first.
    QVector<VectorGraphItem> SceneEntries() const;
    // Whether the shown defect, as the form and the scene have it now,
    // differs from its entry in the running list.
    bool HasUnsavedChanges() const;
    // Asks before it replaces the shown entry of the running list; false
    // when the operator declined.
    bool ModifyShownEntry();

    Ui_DefectsFoundDlg* ui;
    int m_nCurIndex = 0;
    int m_nMode;
    QRect m_rcPicture;
    GraphicsScene* m_pScene = nullptr;
    GraphicsView* m_pView = nullptr;
    ToolBar* m_pToolBar = nullptr;
};
