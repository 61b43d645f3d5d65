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

void CSonarVideoView::SetFrame(const CSonarFrame* frame, bool deep)
{
    if (deep) {
        m_Frame.CopyFrame(frame);
        m_pFrame = &m_Frame;
    } else {
        m_pFrame = frame;
    }
    update();
}

void CSonarVideoView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
