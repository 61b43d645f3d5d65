/*
 * Builds the main tool bar from kActions: one action and one tool button per entry, with only the
 * page actions checkable. Every trigger goes through toolChanged, which finds the action's index,
 * lets CanSwitchTo refuse the switch when a project is needed but none is selected or one is being
 * added, and otherwise moves the check to the new action and emits the signal named in its entry.
 * m_pCurrentAction holds the last action switched to and starts at the project action.
 * OnRetranslate resets the texts from the ampersand-free words and refits the button widths.
 */
#include "shell/QTopToolBar.h"

#include "settings/CKVT_QX420Setting.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/ScreenScale.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>

#include <algorithm>

namespace {
struct ActionLook
{
    const char* text;
    const char* word; // the text without its ampersand
    const char* icon;
    QKeySequence shortcut;
    void (QTopToolBar::*signal)();
};

// In the order of ActionIndex; the page actions come first.
const ActionLook kActions[QTopToolBar::ActionCount] = {
    {QT_TRANSLATE_NOOP("QTopToolBar", "&Project Manage"), QT_TRANSLATE_NOOP("QTopToolBar", "Project Manage"),
     "ProjectManager.png", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &QTopToolBar::signalProjetManage},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&Vedio Manage"), QT_TRANSLATE_NOOP("QTopToolBar", "Vedio Manage"),
     "VedioManager.png", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &QTopToolBar::signalVedioMange},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&Report Generate"), QT_TRANSLATE_NOOP("QTopToolBar", "Report Generate"),
     "Report.png", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &QTopToolBar::signalReportGenerate},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&Defect Scatter"), QT_TRANSLATE_NOOP("QTopToolBar", "Defect Scatter"),
     "DefectScatter.png", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), &QTopToolBar::signalDefectScatter},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&System Setting"), QT_TRANSLATE_NOOP("QTopToolBar", "System Setting"),
     "SystemSetting.png", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &QTopToolBar::signalSystemSetting},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&Help"), QT_TRANSLATE_NOOP("QTopToolBar", "Help"), "Help.png",
     QKeySequence(Qt::CTRL | Qt::Key_H), &QTopToolBar::signalHelp},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&About"), QT_TRANSLATE_NOOP("QTopToolBar", "About"), "About.png",
     QKeySequence(Qt::CTRL | Qt::Key_P), &QTopToolBar::signalAbout},
    {QT_TRANSLATE_NOOP("QTopToolBar", "&Language"), QT_TRANSLATE_NOOP("QTopToolBar", "Language"), "language.png",
     QKeySequence(Qt::CTRL | Qt::Key_L), &QTopToolBar::signalSwitchLanguage},
};

// The entries before System Setting are the page actions.
const int kPageActionCount = QTopToolBar::ActionSystemSetting;

// Indices come from IndexOf and are never negative, so only the upper bound is tested.
bool IsPageAction(int nIndex)
{
    return nIndex < kPageActionCount;
}

// The project page itself needs no selected project; the video, report and defect scatter pages
// do.
bool NeedsProject(int nIndex)
{
    return nIndex == QTopToolBar::ActionVedio || nIndex == QTopToolBar::ActionReport ||
           nIndex == QTopToolBar::ActionDefectScatter;
}
} // namespace

QTopToolBar::QTopToolBar(const QString& title, QWidget* parent)
    : QToolBar(title, parent)
{
    // The pictures are compiled into a static library; naming the resource
    // keeps the linker from dropping them.
    Q_INIT_RESOURCE(shell);
    setMovable(false);
    CreateActions();
    CreateButtons();
    // setChecked does not fire triggered, so the starting choice emits no signal.
    m_pCurrentAction = m_actions[ActionProject];
    m_pCurrentAction->setChecked(true);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QToolBar.css"));
    // Fitted last, after the style sheet is loaded, so the widths are measured with the styled
    // font and padding.
    FitButtonsToTexts();
}

void QTopToolBar::CreateActions()
{
    for (int i = 0; i < ActionCount; ++i) {
        const ActionLook& look = kActions[i];
        // The text keeps its ampersand and is translated once here.
        auto* action =
            new QAction(QIcon(QStringLiteral(":/ToolBarRes/Images/MainFrame/") + look.icon), tr(look.text), this);
        action->setShortcut(look.shortcut);
        // Only page actions stay checked; the others act once per press.
        action->setCheckable(IsPageAction(i));
        // The lambda captures the action, so toolChanged knows which one fired.
        connect(action, &QAction::triggered, this, [this, action] { toolChanged(action); });
        m_actions[i] = action;
    }
}

void QTopToolBar::CreateButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    for (int i = 0; i < ActionCount; ++i) {
        // The expanding spacer goes in just before the language button.
        if (i == ActionLanguage) {
            layout->addItem(
                new QSpacerItem(ScaleSize(64), ScaleSize(64), QSizePolicy::Expanding, QSizePolicy::Minimum));
        }
        auto* button = new QToolButton(row);
        button->setDefaultAction(m_actions[i]);
        button->setStatusTip(m_actions[i]->text());
        button->setFixedHeight(ScaleSize(64));
        button->setIconSize(QSize(ScaleSize(32), ScaleSize(32)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    // The row takes the bar's whole width, so the spacer puts the language
    // button at the right end.
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->setMaximumHeight(ScaleSize(72));
    addWidget(row);
}

void QTopToolBar::FitButtonsToTexts()
{
    // Square buttons where the word fits, wider where it does not: a cut
    // word would name no page.
    for (QToolButton* button : m_buttons) {
        // Measured in the face and padding the bar's style sheet gives it.
        button->ensurePolished();
        // At least 64 scaled pixels: a hint of 90 gives 90, a hint of 50 gives 64 before scaling.
        button->setFixedWidth(qMax(ScaleSize(64), button->sizeHint().width()));
    }
}

int QTopToolBar::IndexOf(const QAction* action) const
{
    // An action not in the array gives ActionCount, the end of the array.
    return int(std::find(m_actions.begin(), m_actions.end(), action) - m_actions.begin());
}

void QTopToolBar::EmitSignalOf(int nIndex)
{
    // The entry's member-function pointer is emitted on this bar.
    void (QTopToolBar::*signal)() = kActions[nIndex].signal;
    emit(this->*signal)();
}

void QTopToolBar::toolChanged(QAction* action)
{
    const int nIndex = IndexOf(action);
    // An action not in the bar is ignored.
    if (nIndex >= ActionCount)
        return;
    if (action == m_pCurrentAction) {
        // Triggering a checked action unchecks it; a page stays chosen.
        action->setChecked(IsPageAction(nIndex));
        if (!IsPageAction(nIndex))
            EmitSignalOf(nIndex);
        return;
    }
    // A refused switch keeps the current action, except when adding a project sends the bar back
    // to the project action.
    if (!CanSwitchTo(action))
        return;
    // The new action is already checked by its own toggle, so only the old one needs unchecking.
    m_pCurrentAction->setChecked(false);
    m_pCurrentAction = action;
    EmitSignalOf(nIndex);
}

bool QTopToolBar::CanSwitchTo(QAction* action)
{
    const int nIndex = IndexOf(action);
    CKVT_QX420Setting* pSettings = CKVT_QX420Setting::getInstance();
    // The press has already checked the action, so the check is undone here.
    if (NeedsProject(nIndex) && !pSettings->CheckProjectSelected()) {
        action->setChecked(false);
        return false;
    }
    // Tested after the project check; while a project is being added every switch is refused and
    // the project action is chosen again.
    if (pSettings->IsAddingProject()) {
        action->setChecked(false);
        m_pCurrentAction = m_actions[ActionProject];
        m_pCurrentAction->setChecked(true);
        return false;
    }
    return true;
}

void QTopToolBar::OnRetranslate()
{
    for (int i = 0; i < ActionCount; ++i) {
        // The word without its ampersand is used, so no mnemonic mark shows under the icon or in
        // the status bar.
        m_actions[i]->setIconText(tr(kActions[i].word));
        m_actions[i]->setStatusTip(tr(kActions[i].word));
    }
    // Refitted because translated words can be wider or narrower than before.
    FitButtonsToTexts();
}
