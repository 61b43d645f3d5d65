#pragma once

#include "defects/DrawMode.h"

#include <QHash>
#include <QList>
#include <QToolBar>

class QAction;
class QComboBox;
class QGraphicsItem;
class QKeySequence;
class QSpinBox;
class QToolButton;

// The column of tool buttons beside a defect picture. Each drawing tool sets
// the program's drawing mode while it is switched on; switching it off, or
// choosing Delete, leaves no tool (the hand). Delete asks the dialog to
// remove the selected markings. The file, picture and correction actions
// have signals of their own but no shown button, so their shortcuts are
// silent, and the colour and width choosers stay hidden: markings are drawn
// in the style's green, 2 pixels wide.
class ToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit ToolBar(QWidget* parent = nullptr);

    // Status tip of the tool switched on; empty when no tool is.
    QString CurrentToolTip() const;
    QList<QAction*> GetFileActions() const { return m_FileActions; }
    QList<QAction*> GetOtherActions() const { return m_OtherActions; }

signals:
    void signalToolChanged();
    void signalColorChanged(int index);
    void signalOpenPicture();
    void signalOpenProject();
    void signalSaveCurrentImage();
    void signalSaveAs();
    void signalDeleteItem();
    void signalRoll();
    void signalLineSizeChanged(int lineWidth);
    void projectInfoPressed();
    void correctionsBtnPressed();
    void magneticDeclinationCorrectionBtnPressed();
    void diameterCorrectionBtnPressed();
    void exportReportBtnPressed();
    void signalSaveOriginalImage();
    void signalToolRealChanged();

public slots:
    void handleItemInserted(QGraphicsItem* insertedItem);
    void toolChanged();
    void colorChanged(int index);
    void lineSizeChanged(int lineWidth);

private:
    QAction* CreateAction(const QString& text, const QString& iconFile, const QKeySequence& shortcut,
                          const QString& statusTip);
    QAction* CreateToolAction(const QString& text, const QString& iconFile, const QKeySequence& shortcut,
                              const QString& statusTip, DrawMode mode);
    void CreateFileActions();
    void CreateOtherActions();
    void CreateDrawActions();
    void CreateChoosers();
    void CreateLayout();
    QToolButton* CreateToolButton(QAction* action, const QSize& size);
    void ConnectSignal(QAction* action, void (ToolBar::*signal)());
    DrawMode ToolIdOfAction(QAction* action) const;
    void LeaveTool();

    QList<QAction*> m_FileActions;
    QList<QAction*> m_OtherActions;
    QList<QAction*> m_DrawActions;
    QHash<QAction*, DrawMode> m_ToolModes;
    QAction* m_pCurAction = nullptr;

    // The tools with a shown button, in the order of the column.
    QAction* m_pArrowAction = nullptr;
    QAction* m_pLineAction = nullptr;
    QAction* m_pPenAction = nullptr;
    QAction* m_pTextAction = nullptr;
    QAction* m_pAngleAction = nullptr;
    QAction* m_pRulerAction = nullptr;
    QAction* m_pRectAction = nullptr;
    QAction* m_pEllipseAction = nullptr;
    QAction* m_pMeasureLengthAction = nullptr;
    QAction* m_pDeleteToolAction = nullptr;

    QComboBox* m_pColorCombo = nullptr;
    QSpinBox* m_pLineWidthBox = nullptr;
};
