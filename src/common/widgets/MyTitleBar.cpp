/*
 * Builds a bar from an icon label, a stretching title label and four fixed-size buttons in a
 * horizontal layout, styled from a resource style sheet. The button slots swap the maximise and
 * restore buttons where that applies and re-emit as signals, leaving the window itself to whoever
 * listens. Mouse events on the bar move the parent widget by the cursor's global offset. Painting
 * fills the bar's colour and keeps its width at the parent's width less the border.
 */
#include "widgets/MyTitleBar.h"

#include "widgets/LoadStyleSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
// This is both the bar's fixed height and each button's square side, so the buttons fill the bar
// from top to bottom.
const int kBarHeight = 30;
const int kButtonSize = 30;
// This is the button kind under which the bar tracks a maximised state: a double click toggles it,
// and a press on a maximised window starts no drag.
const int kKindMaximise = 1;

// One rolling position for every title bar of the program.
int s_nRollPosition = 0;
} // namespace

MyTitleBar::MyTitleBar(QWidget* parent)
    : QWidget(parent)
{
    BuildControls();
    ConnectButtons();
    AppendResourceStyle(QStringLiteral("MyTitle"));
}

void MyTitleBar::BuildControls()
{
    m_pIcon = new QLabel(this);
    m_pTitleContent = new QLabel(this);
    m_pTitleContent->setObjectName(QStringLiteral("TitleContent"));

    // Each entry holds the address of the member to fill, so one loop can create, name, size and
    // give a tip to all four buttons.
    const struct
    {
        QPushButton** button;
        const char* name;
        QString tip;
    } buttons[] = {
        {&m_pButtonMin, "ButtonMin", tr("Minimum")},
        {&m_pButtonRestore, "ButtonRestore", tr("Restore")},
        {&m_pButtonMax, "ButtonMax", tr("Maximum")},
        {&m_pButtonClose, "ButtonClose", tr("Close")},
    };
    for (const auto& entry : buttons) {
        *entry.button = new QPushButton(this);
        (*entry.button)->setObjectName(QLatin1String(entry.name));
        (*entry.button)->setFixedSize(kButtonSize, kButtonSize);
        (*entry.button)->setToolTip(entry.tip);
    }

    // The title label is set to expand below and takes all spare width, which pushes the buttons
    // to the right end.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pIcon);
    layout->addWidget(m_pTitleContent);
    layout->addWidget(m_pButtonMin);
    layout->addWidget(m_pButtonRestore);
    layout->addWidget(m_pButtonMax);
    layout->addWidget(m_pButtonClose);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(0);

    m_pTitleContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only the height is fixed; the width is set by the owning window and kept in step by
    // paintEvent.
    setFixedHeight(kBarHeight);
    setWindowFlags(Qt::FramelessWindowHint);
}

void MyTitleBar::ConnectButtons()
{
    // Minimise reacts on press: the window is gone before the release.
    connect(m_pButtonMin, &QPushButton::pressed, this, &MyTitleBar::onButtonMinClicked);
    connect(m_pButtonRestore, &QPushButton::clicked, this, &MyTitleBar::onButtonRestoreClicked);
    connect(m_pButtonMax, &QPushButton::clicked, this, &MyTitleBar::onButtonMaxClicked);
    connect(m_pButtonClose, &QPushButton::clicked, this, &MyTitleBar::onButtonCloseClicked);
}

void MyTitleBar::AppendResourceStyle(const QString& name)
{
    // Appends without a warning or an ending check, so a resource that does not open leaves the
    // bar unstyled.
    AppendStyleSheetFile(this, QStringLiteral(":/Resources/") + name + QStringLiteral(".css"));
}

void MyTitleBar::SetBarColor(int r, int g, int b, bool bTransparent)
{
    m_nColorR = r;
    m_nColorG = g;
    m_nColorB = b;
    m_bTransparent = bTransparent;
    // Only repaints; paintEvent reads the colour, and with bTransparent it skips the fill
    // altogether.
    update();
}

void MyTitleBar::SetTitleText(const QString& title, int nPointSize)
{
    QFont font = m_pTitleContent->font();
    font.setPointSize(nPointSize);
    m_pTitleContent->setFont(font);
    m_pTitleContent->setText(title);
    // Kept apart from the label's text, which onRollTitle shortens, so the full title stays
    // available to roll from.
    m_strTitle = title;
}

void MyTitleBar::SetButtonKind(int kind)
{
    // Remembered for the mouse handlers, which treat kind 1 specially. Buttons hidden by one call
    // are not shown again by a later call with another kind: kind 0 and then kind 1 leaves
    // maximise hidden.
    m_nButtonKind = kind;
    switch (kind) {
    case 0:
        m_pButtonRestore->setVisible(false);
        m_pButtonMax->setVisible(false);
        break;
    case 1:
        m_pButtonRestore->setVisible(false);
        break;
    case 2:
        m_pButtonMin->setVisible(false);
        m_pButtonRestore->setVisible(false);
        m_pButtonMax->setVisible(false);
        break;
    default:
        break;
    }
}

void MyTitleBar::SetBorderWidth(int width)
{
    m_nBorderWidth = width;
}

void MyTitleBar::SaveNormalGeometry(QPoint pos, QSize size)
{
    // Only stored; the bar itself never reads these values, so a window can keep its unmaximised
    // position and size here and take them back with GetNormalGeometry.
    m_ptNormalPos = pos;
    m_sizeNormal = size;
}

void MyTitleBar::GetNormalGeometry(QPoint& pos, QSize& size) const
{
    pos = m_ptNormalPos;
    size = m_sizeNormal;
}

void MyTitleBar::onButtonMinClicked()
{
    emit signalButtonMinClicked();
}

void MyTitleBar::onButtonRestoreClicked()
{
    // Restore and maximise swap visibility so that only one of them shows; the mouse handlers
    // judge the maximised state by whether the maximise button is hidden.
    m_pButtonRestore->setVisible(false);
    m_pButtonMax->setVisible(true);
    emit signalButtonRestoreClicked();
}

void MyTitleBar::onButtonMaxClicked()
{
    m_pButtonMax->setVisible(false);
    m_pButtonRestore->setVisible(true);
    emit signalButtonMaxClicked();
}

void MyTitleBar::onButtonCloseClicked()
{
    emit signalButtonCloseClicked();
}

void MyTitleBar::onRollTitle()
{
    // The position is shared by all bars, so it restarts only when it passes the length of the
    // title being rolled. For "ABC", successive steps show "ABC", "BC", "C", an empty text, then
    // "ABC" again.
    if (s_nRollPosition > m_strTitle.length())
        s_nRollPosition = 0;
    m_pTitleContent->setText(m_strTitle.mid(s_nRollPosition));
    ++s_nRollPosition;
}

void MyTitleBar::mousePressEvent(QMouseEvent* event)
{
    // A maximised window stays where it is.
    if (m_nButtonKind == kKindMaximise && m_pButtonMax->isHidden()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The press is consumed here and not passed on; the global position is used because the bar
    // moves with its parent under the cursor.
    m_bPressed = true;
    m_ptLastGlobal = event->globalPos();
}

void MyTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed && parentWidget()) {
        // Moves by the delta since the last event and then takes the new position as the base. A
        // move of 5 pixels right and then 3 more shifts the window 8 pixels, whatever point of the
        // bar was pressed.
        const QPoint offset = event->globalPos() - m_ptLastGlobal;
        parentWidget()->move(parentWidget()->pos() + offset);
        m_ptLastGlobal = event->globalPos();
    }
    QWidget::mouseMoveEvent(event);
}

void MyTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void MyTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Runs the same slots as the buttons, so the buttons swap and the signal is emitted exactly as
    // for a click; other kinds ignore double clicks.
    if (m_nButtonKind == kKindMaximise) {
        if (!m_pButtonMax->isHidden())
            onButtonMaxClicked();
        else
            onButtonRestoreClicked();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MyTitleBar::paintEvent(QPaintEvent* event)
{
    // An antialiased fill with 3-pixel rounded corners; when transparent, nothing is drawn here.
    if (!m_bTransparent) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 3, 3);
        painter.fillPath(path, QColor(m_nColorR, m_nColorG, m_nColorB, 255));
    }
    // The bar follows its window's width, less the window's border.
    if (parentWidget()) {
        // Compared first so the width is set only when it changes; a window 400 wide with a
        // 2-pixel border gives a bar 398 wide.
        const int wanted = parentWidget()->width() - m_nBorderWidth;
        if (width() != wanted)
            setFixedWidth(wanted);
    }
    QWidget::paintEvent(event);
}
