#pragma once

#include <QList>
#include <QStringList>
#include <QToolBar>

class QAction;
class QToolButton;

// The vertical bar of checkable text buttons at the left of a table page;
// the page learns the chosen view or sort order by the button's index.
class QLeftTextToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit QLeftTextToolBar(QWidget* parent = nullptr);
    ~QLeftTextToolBar() override;

    // Appends one button per text and checks the one at checkedIndex (none
    // when the index is outside the texts); emits nothing.
    void AddButtons(QStringList texts, int checkedIndex);
    QToolButton* CreateToolButton(QAction* action, QSize minimumSize);

signals:
    void ToolButtonCheckedChanged(int nIndex);

public slots:
    void toolChanged();
    void OnRetranslate(QStringList btnTexts);

private:
    static constexpr int kMinimumButtonWidth = 100;

    // At least minimumWidth wide, wider where the text needs it.
    static void FitWidthToText(QToolButton* button, int minimumWidth);

    QList<QAction*> m_listActions;
    QList<QToolButton*> m_listButtons;
    QAction* m_pCurAction = nullptr;
};
