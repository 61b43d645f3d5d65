/*
 * A vertical toolbar that keeps its actions and buttons in two parallel lists in the order added,
 * so a button's index is its action's position. Each action is checkable and triggers toolChanged,
 * which unchecks the previous action and emits the new index. OnRetranslate relabels by the same
 * index and refits the widths.
 */
#include "widgets/QLeftTextToolBar.h"

#include "widgets/LoadStyleSheet.h"
#include "widgets/ScreenScale.h"

#include <QAction>
#include <QToolButton>

QLeftTextToolBar::QLeftTextToolBar(QWidget* parent)
    : QToolBar(parent)
{
    setOrientation(Qt::Vertical);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Both sheets are appended in turn, the general one after the vertical one, so the combined
    // text holds the vertical rules first.
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QToolBar_Ver.css"));
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QToolBar.css"));
}

QLeftTextToolBar::~QLeftTextToolBar() = default;

void QLeftTextToolBar::AddButtons(QStringList texts, int checkedIndex)
{
    const QSize minimumSize(ScaleSize(kMinimumButtonWidth), ScaleSize(35));
    for (int i = 0; i < texts.size(); ++i) {
        auto* action = new QAction(texts.at(i), this);
        connect(action, &QAction::triggered, this, &QLeftTextToolBar::toolChanged);
        QToolButton* button = CreateToolButton(action, minimumSize);
        if (i == checkedIndex) {
            // One checked button at a time, also when buttons are added again.
            if (m_pCurAction)
                m_pCurAction->setChecked(false);
            m_pCurAction = action;
            action->setChecked(true);
        }
        addWidget(button);
        FitWidthToText(button, minimumSize.width());
        // The two lists grow together, so an index found in m_listActions also picks the matching
        // button.
        m_listActions.append(action);
        m_listButtons.append(button);
    }
}

void QLeftTextToolBar::FitWidthToText(QToolButton* button, int minimumWidth)
{
    // Measured in the face and padding the bar's style sheet gives it.
    button->ensurePolished();
    button->setMinimumWidth(qMax(minimumWidth, button->sizeHint().width()));
}

QToolButton* QLeftTextToolBar::CreateToolButton(QAction* action, QSize minimumSize)
{
    // Made without a parent; addWidget in AddButtons places it into the bar.
    auto* button = new QToolButton;
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    action->setCheckable(true);
    button->setDefaultAction(action);
    // Set on the action, so the button keeps it whenever the action changes.
    action->setStatusTip(action->text());
    button->setMinimumSize(minimumSize);
    button->setFixedHeight(ScaleSize(46));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void QLeftTextToolBar::toolChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    // A null sender means no action sent the call. Triggering the current action returns early, so
    // the same index is not emitted twice in a row.
    if (!action || action == m_pCurAction)
        return;
    if (m_pCurAction)
        m_pCurAction->setChecked(false);
    m_pCurAction = action;
    // Indices run over every button ever added: after a first batch of three, the first button of
    // a second batch reports 3.
    emit ToolButtonCheckedChanged(m_listActions.indexOf(action));
}

void QLeftTextToolBar::OnRetranslate(QStringList btnTexts)
{
    // Surplus texts or surplus buttons are left alone; two texts for three buttons relabel only
    // the first two.
    const int count = qMin(m_listActions.size(), btnTexts.size());
    for (int i = 0; i < count; ++i) {
        m_listActions.at(i)->setText(btnTexts.at(i));
        m_listButtons.at(i)->setText(btnTexts.at(i));
        FitWidthToText(m_listButtons.at(i), ScaleSize(kMinimumButtonWidth));
    }
}
