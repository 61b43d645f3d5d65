/*
 * Shows a self-closing notice. The dialog is sized to half the desktop's width and a tenth of its
 * height, centred. The timer started here calls accept() through TimeOut after msec milliseconds,
 * which ends exec().
 */
#include "widgets/TipView.h"

#include "widgets/ScreenScale.h"

#include <QPainter>
#include <QTimer>

namespace {
const int kTextPointSize = 26;
}

TipView::TipView(int msec, QWidget* parent)
    : QDialog(parent)
    , m_nMsec(msec)
{
    // The frameless hint alone: without a parent the tip is a frameless
    // top-level window.
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowOpacity(0.95);
    setAttribute(Qt::WA_TranslucentBackground);
    CenterWidget(this, 0.5f, 0.1f);

    // The timer is the dialog's child, so it is destroyed with the dialog.
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(m_nMsec);
    m_strText = QStringLiteral("TipView");
    connect(m_pTimer, &QTimer::timeout, this, &TipView::TimeOut);
    m_pTimer->start();
}

TipView::~TipView() = default;

void TipView::TimeOut()
{
    accept();
}

void TipView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With the translucent background, this fill of alpha 210 shows as a see-through dark band.
    painter.fillRect(rect(), QColor(60, 60, 60, 210));
    if (!m_strText.isEmpty()) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPointSize(kTextPointSize);
        painter.setFont(font);
        painter.setPen(QColor(0, 255, 0));
        painter.drawText(rect(), Qt::AlignCenter, m_strText);
    }
    painter.setBrush(Qt::NoBrush);
}
