#include "widgets/basewindow.h"

#include "widgets/LoadStyleSheet.h"
#include "widgets/MyTitleBar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

basewindow::basewindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    CreateTitleBar();
}

void basewindow::CreateTitleBar()
{
    m_pTitleBar = new MyTitleBar(this);
    m_pTitleBar->move(0, 0);
    connect(m_pTitleBar, &MyTitleBar::signalButtonMinClicked, this, &basewindow::onButtonMinClicked);
    connect(m_pTitleBar, &MyTitleBar::signalButtonRestoreClicked, this, &basewindow::onButtonRestoreClicked);
    connect(m_pTitleBar, &MyTitleBar::signalButtonMaxClicked, this, &basewindow::onButtonMaxClicked);
    connect(m_pTitleBar, &MyTitleBar::signalButtonCloseClicked, this, &basewindow::onButtonCloseClicked);
}

void basewindow::AppendStyleFile(const QString& path)
{
    AppendStyleSheetFile(this, path);
}

void basewindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    painter.fillPath(path, QColor(238, 223, 204));
    QWidget::paintEvent(event);
}

void basewindow::onButtonMinClicked()
{
    showMinimized();
}

void basewindow::onButtonRestoreClicked()
{
    QPoint pos;
    QSize size;
    m_pTitleBar->GetNormalGeometry(pos, size);
    // Before the first maximise there is no normal geometry to go back to;
    // applying the invalid one would shrink the window to nothing.
    if (!size.isValid())
        return;
    setGeometry(QRect(pos, size));
}

void basewindow::onButtonMaxClicked()
{
    m_pTitleBar->SaveNormalGeometry(pos(), size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A little larger than the work area, so the rounded corners and the
    // translucent edge fall outside the screen.
    setGeometry(screen->availableGeometry().adjusted(-3, -3, 3, 3));
}

void basewindow::onButtonCloseClicked()
{
    close();
}
