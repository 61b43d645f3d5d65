/*
 * Builds a tool bar whose only visible part is a column of tool buttons for drawing markings, plus
 * actions and choosers that other code can fetch or listen to. Drawing tools are checkable
 * actions, each mapped to a DrawMode in m_ToolModes and routed to toolChanged, which keeps at most
 * one tool in m_pCurAction and puts GraphicsScene into that tool's mode. LeaveTool unchecks the
 * tool and puts the scene back into Pan mode; it runs when a tool is clicked again, on Delete and
 * when an item is inserted. The file and other actions only re-emit their triggered signal as one
 * of the toolbar's own signals. The constructor's order matters: icons are registered first, and
 * the layout is built last from the tool pointers.
 */
#include "defects/ToolBar.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsScene.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Resource prefix that CreateAction puts before each icon file name, e.g. "open.ico" becomes this
// folder plus "open.ico".
const QString kIconFolder = QStringLiteral(":/DefectRes/Controller/Defects/DefectJudge/res/");

// Joins the Ctrl modifier with a key, e.g. ctrl(Qt::Key_P) gives Ctrl+P.
QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

static void registerToolIcons()
{
    // The icons are compiled into a static library; naming its resource
    // keeps the linker from dropping them.
    Q_INIT_RESOURCE(defects);
}

ToolBar::ToolBar(QWidget* parent)
    : QToolBar(parent)
{
    // Runs before any action is created, so the icon resources exist when CreateAction loads icons
    // from kIconFolder.
    registerToolIcons();
    setMovable(false);
    CreateFileActions();
    CreateOtherActions();
    CreateDrawActions();
    CreateChoosers();
    // Must come after CreateDrawActions: it puts the tool pointers into buttons, and before that
    // call they are all null.
    CreateLayout();
}

QString ToolBar::CurrentToolTip() const
{
    return m_pCurAction ? m_pCurAction->statusTip() : QString();
}

void ToolBar::handleItemInserted(QGraphicsItem*)
{
    // Each inserted marking ends the tool that drew it: the tool is unchecked and the scene goes
    // back to Pan mode.
    LeaveTool();
}

void ToolBar::toolChanged()
{
    // A direct call has no sending action, so the cast gives null and nothing changes.
    QAction* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // Delete is never stored as the current tool, so the scene only ever gets a mode from a
    // drawing tool.
    if (action == m_pDeleteToolAction) {
        if (m_pCurAction)
            LeaveTool();
        emit signalDeleteItem();
        return;
    }
    // A checkable action toggles itself before triggered fires, so clicking the checked tool
    // arrives here already unchecked.
    if (action == m_pCurAction) {
        // The current tool was clicked again and is off now.
        LeaveTool();
        emit signalToolRealChanged();
        return;
    }
    // The newly triggered action is already checked, so only the old one is unchecked here; this
    // keeps a single tool checked.
    if (m_pCurAction)
        m_pCurAction->setChecked(false);
    m_pCurAction = action;
    // m_pCurAction is set before the signal, so a slot that calls CurrentToolTip gets the new
    // tool's status tip.
    emit signalToolRealChanged();
    GraphicsScene::setMode(ToolIdOfAction(action));
}

void ToolBar::colorChanged(int index)
{
    // The colour is read from the item's UserRole data; an item with no data there gives an
    // invalid QColor.
    DrawingStyle::instance().setColor(m_pColorCombo->itemData(index, Qt::UserRole).value<QColor>());
}

void ToolBar::lineSizeChanged(int lineWidth)
{
    // The spin box limits the width to 1 through 50 before it gets here.
    DrawingStyle::instance().setLineWidth(lineWidth);
}

QAction* ToolBar::CreateAction(const QString& text, const QString& iconFile, const QKeySequence& shortcut,
                               const QString& statusTip)
{
    // The toolbar is the parent, so it owns each action and deletes it along with itself.
    QAction* action = new QAction(text, this);
    // An empty file name leaves the action without an icon, as for "save Original image" and
    // "s&ave as".
    if (!iconFile.isEmpty())
        action->setIcon(QIcon(kIconFolder + iconFile));
    action->setShortcut(shortcut);
    action->setStatusTip(statusTip);
    return action;
}

QAction* ToolBar::CreateToolAction(const QString& text, const QString& iconFile, const QKeySequence& shortcut,
                                   const QString& statusTip, DrawMode mode)
{
    QAction* action = CreateAction(text, iconFile, shortcut, statusTip);
    // Checkable, so the action stays pressed while its tool is on and toolChanged can tell a
    // second click apart.
    action->setCheckable(true);
    // Registers the mode that ToolIdOfAction later returns for this action.
    m_ToolModes.insert(action, mode);
    connect(action, &QAction::triggered, this, &ToolBar::toolChanged);
    return action;
}

void ToolBar::ConnectSignal(QAction* action, void (ToolBar::*signal)())
{
    // The checked flag of triggered is dropped, so the action just re-emits the toolbar signal it
    // was given.
    connect(action, &QAction::triggered, this, signal);
}

void ToolBar::CreateFileActions()
{
    QAction* openPicture = CreateAction(QStringLiteral("&Open picture"), QStringLiteral("open.ico"), QKeySequence::Open,
                                        QStringLiteral("Open picture"));
    ConnectSignal(openPicture, &ToolBar::signalOpenPicture);
    QAction* openProject = CreateAction(QStringLiteral("Open project"), QStringLiteral("Add folder.png"),
                                        ctrl(Qt::Key_P), QStringLiteral("Open a project file"));
    ConnectSignal(openProject, &ToolBar::signalOpenProject);
    QAction* currentImage = CreateAction(QStringLiteral("&current image"), QStringLiteral("Save image.png"),
                                         QKeySequence::Save, QStringLiteral("Save the current image"));
    ConnectSignal(currentImage, &ToolBar::signalSaveCurrentImage);
    QAction* originalImage = CreateAction(QStringLiteral("save &Original image"), QString(), ctrl(Qt::Key_D),
                                          QStringLiteral("Save the original image"));
    ConnectSignal(originalImage, &ToolBar::signalSaveOriginalImage);
    QAction* saveAs =
        CreateAction(QStringLiteral("s&ave as"), QString(), QKeySequence::SaveAs, QStringLiteral("Save as"));
    ConnectSignal(saveAs, &ToolBar::signalSaveAs);
    QAction* exportReport = CreateAction(QStringLiteral("Export"), QStringLiteral("report.png"), ctrl(Qt::Key_E),
                                         QStringLiteral("Export report"));
    ConnectSignal(exportReport, &ToolBar::exportReportBtnPressed);
    // This is the list that GetFileActions returns.
    m_FileActions = {openProject, openPicture, currentImage, originalImage, exportReport};
}

void ToolBar::CreateOtherActions()
{
    QAction* roll = CreateAction(QStringLiteral("&Roll"), QStringLiteral("roll.png"), ctrl(Qt::Key_R),
                                 QStringLiteral("Roll the picture"));
    ConnectSignal(roll, &ToolBar::signalRoll);
    // Kept for its signal; the Delete tool of the column replaced its button.
    QAction* deleteItem = CreateAction(QStringLiteral("&Delete"), QStringLiteral("delete.png"), QKeySequence::Delete,
                                       QStringLiteral("Delete item"));
    ConnectSignal(deleteItem, &ToolBar::signalDeleteItem);
    QAction* projectInfo = CreateAction(QStringLiteral("&Project Information"), QStringLiteral("projectInfo.png"),
                                        ctrl(Qt::Key_I), QStringLiteral("Show or edit project Information"));
    ConnectSignal(projectInfo, &ToolBar::projectInfoPressed);
    QAction* correction = CreateAction(QStringLiteral("&Correction"), QStringLiteral("correction.ico"), ctrl(Qt::Key_C),
                                       QStringLiteral("Corrections"));
    ConnectSignal(correction, &ToolBar::correctionsBtnPressed);
    QAction* magneticDeclination =
        CreateAction(QStringLiteral("&Magnetic declination correctionBtn"), QStringLiteral("Ruler.png"),
                     ctrl(Qt::Key_M), QStringLiteral("Correct magnetic declination"));
    ConnectSignal(magneticDeclination, &ToolBar::magneticDeclinationCorrectionBtnPressed);
    QAction* diameter = CreateAction(QStringLiteral("&Diameter correctionBtn"), QStringLiteral("Ruler.png"),
                                     ctrl(Qt::Key_M), QStringLiteral("Correct diameter"));
    ConnectSignal(diameter, &ToolBar::diameterCorrectionBtnPressed);
    // This is the list that GetOtherActions returns.
    m_OtherActions = {roll, deleteItem, projectInfo, diameter};
}

void ToolBar::CreateDrawActions()
{
    m_pPenAction = CreateToolAction(QStringLiteral("P&en"), QStringLiteral("Pencil.png"), ctrl(Qt::Key_E), tr("画笔"),
                                    DrawMode::Pen);
    m_pLineAction = CreateToolAction(QStringLiteral("I&nsert line"), QStringLiteral("Line.png"), ctrl(Qt::Key_L),
                                     tr("插入直线"), DrawMode::Line);
    m_pRectAction = CreateToolAction(QStringLiteral("I&nsert Rect"), QStringLiteral("rectangle.png"), ctrl(Qt::Key_R),
                                     tr("插入矩形区域"), DrawMode::Rectangle);
    m_pEllipseAction = CreateToolAction(QStringLiteral("I&nsert Ellipse"), QStringLiteral("ellipse.png"),
                                        ctrl(Qt::Key_E), tr("插入椭圆区域"), DrawMode::Ellipse);
    m_pMeasureLengthAction =
        CreateToolAction(QStringLiteral("Measure length"), QStringLiteral("Measure.png"), ctrl(Qt::Key_E),
                         tr("标定尺寸:连接图中两个激光点"), DrawMode::LengthMeasure);
    // This tool has never had a picture of its own.
    CreateToolAction(QStringLiteral("Measure angle"), QString(), ctrl(Qt::Key_A), tr("测量角度"),
                     DrawMode::AngleMeasure);
    CreateToolAction(QStringLiteral(" Mark lithology"), QStringLiteral("Lithologymark.png"), ctrl(Qt::Key_A),
                     QStringLiteral("Mark lithology"), DrawMode::LithologyMark);
    m_pArrowAction = CreateToolAction(QStringLiteral("So&lid Arrow"), QStringLiteral("Arrow.png"), ctrl(Qt::Key_L),
                                      tr("插入箭头"), DrawMode::Arrow);
    m_pAngleAction = CreateToolAction(QStringLiteral("A&ngle"), QStringLiteral("Angle.png"), ctrl(Qt::Key_N),
                                      tr("测量角度"), DrawMode::Angle);
    // Tools not kept in a member are still owned by the toolbar and listed in m_ToolModes, but
    // CreateLayout gives them no button.
    QAction* dip = CreateToolAction(QStringLiteral("D&ip"), QStringLiteral("Dipangle.ico"), ctrl(Qt::Key_I),
                                    QStringLiteral("Dip angle"), DrawMode::Dip);
    QAction* fitCurve = CreateToolAction(QStringLiteral("F&itCurve"), QStringLiteral("Curve.ico"), ctrl(Qt::Key_I),
                                         QStringLiteral("To fit the curve"), DrawMode::FitCurve);
    m_pRulerAction = CreateToolAction(QStringLiteral("R&uler"), QStringLiteral("Ruler.png"), ctrl(Qt::Key_U),
                                      tr("测试长度(提示:请先标定尺寸)"), DrawMode::Ruler);
    m_pTextAction = CreateToolAction(QStringLiteral("text"), QStringLiteral("text.png"), ctrl(Qt::Key_T),
                                     tr("插入文本"), DrawMode::Text);

    // Delete chooses no tool: it leaves the current one and asks for the
    // selected markings to go.
    m_pDeleteToolAction =
        CreateAction(QStringLiteral("&Delete"), QStringLiteral("delete.png"), QKeySequence::Delete, tr("删除"));
    // Made with CreateAction rather than CreateToolAction, so it is not checkable and has no mode;
    // toolChanged handles it before any mode is looked up.
    connect(m_pDeleteToolAction, &QAction::triggered, this, &ToolBar::toolChanged);

    m_DrawActions = {m_pPenAction, m_pLineAction, m_pMeasureLengthAction, m_pArrowAction, m_pAngleAction,
                     dip,          fitCurve,      m_pRulerAction,         m_pTextAction,  m_pDeleteToolAction};
}

void ToolBar::CreateChoosers()
{
    // Neither chooser is ever shown: the markings keep the style's colour and
    // width.
    m_pColorCombo = new QComboBox(this);
    m_pColorCombo->setToolTip(QStringLiteral("Choose color"));
    m_pColorCombo->setStatusTip(QStringLiteral("Choose color"));
    m_pColorCombo->setFixedSize(38, 38);
    m_pColorCombo->hide();

    m_pLineWidthBox = new QSpinBox(this);
    m_pLineWidthBox->setFixedSize(80, 20);
    // Allowed widths are 1 to 50, starting at 8.
    m_pLineWidthBox->setRange(1, 50);
    m_pLineWidthBox->setValue(8);
    m_pLineWidthBox->setPrefix(QStringLiteral("Width "));
    m_pLineWidthBox->hide();
    // Connected after setValue(8), so that first value does not reach DrawingStyle; only later
    // changes do.
    connect(m_pLineWidthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ToolBar::lineSizeChanged);
}

void ToolBar::CreateLayout()
{
    QWidget* column = new QWidget(this);
    // Caps the column at 110 pixels so the 50-pixel buttons stay in a single narrow column.
    column->setMaximumWidth(110);
    QGridLayout* grid = new QGridLayout(column);
    const QList<QAction*> shown = {m_pArrowAction,         m_pLineAction,      m_pPenAction,  m_pTextAction,
                                   m_pAngleAction,         m_pRulerAction,     m_pRectAction, m_pEllipseAction,
                                   m_pMeasureLengthAction, m_pDeleteToolAction};
    // One button per row in column 0, in the order of `shown`: the arrow in row 0, down to Delete
    // in row 9.
    for (int row = 0; row < shown.size(); ++row)
        grid->addWidget(CreateToolButton(shown[row], QSize(50, 50)), row, 0);
    // The spacer sits in the row after the last button (row 10) and grows vertically, which keeps
    // the buttons at the top.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), shown.size(), 0);
    addWidget(column);
}

QToolButton* ToolBar::CreateToolButton(QAction* action, const QSize& size)
{
    // The button shows the action's icon and state and carries its shortcut.
    QToolButton* button = new QToolButton;
    // With a default action, the button shows the action's icon and checked state and triggers it
    // when clicked.
    button->setDefaultAction(action);
    // The button's status tip is the action's text, not the action's status tip.
    button->setStatusTip(action->text());
    button->setFixedSize(size);
    button->setIconSize(QSize(32, 32));
    return button;
}

DrawMode ToolBar::ToolIdOfAction(QAction* action) const
{
    // An action that is not in m_ToolModes gives AngleMeasure.
    return m_ToolModes.value(action, DrawMode::AngleMeasure);
}

void ToolBar::LeaveTool()
{
    if (m_pCurAction)
        m_pCurAction->setChecked(false);
    m_pCurAction = nullptr;
    // The mode goes back to Pan even when no tool was on.
    GraphicsScene::setMode(DrawMode::Pan);
}
