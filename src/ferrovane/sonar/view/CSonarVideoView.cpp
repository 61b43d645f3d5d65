#include "CSonarVideoView.h"

#include <QPainter>

CSonarVideoView::CSonarVideoView(QWidget* parent)
    : QWidget(parent)
{
}

void CSonarVideoView::SetVideoParam(const SonarVideoParam& param, bool repaint)
{
    m_VideoParam = param;
    if (repaint)
        update();
}

void CSonarVideoView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
