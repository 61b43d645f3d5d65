/*
 * Draws a busy cover over a page or over the whole desktop. The constructor sizes it, makes a 40
 * ms timer and shows it through setActive. Each tick, DoAnimate advances m_nPhase around a 1000 ms
 * cycle and repaints, which turns the ring in mode 0 or grows the dots in mode 1. Resize events of
 * the parent are caught by the filter, which refits the cover and re-places the ring. Close stops
 * the timer and accepts the dialog.
 */
#include "widgets/WaitView.h"

#include "widgets/ScreenScale.h"

#include <QConicalGradient>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
const int kAnimIntervalMs = 40;
const int kPhasePeriodMs = 1000;
const int kTextHeight = 50;
const int kTextGap = 5;
const int kDotCount = 5;
const QColor kCoverColour(60, 60, 60, 210);
const QColor kGreen(0, 255, 0);
} // namespace

WaitView::WaitView(QWidget* parent, bool bDesktopSize, int mode)
    : QDialog(parent)
    , m_bDesktopSize(bDesktopSize)
    , m_nMode(mode)
{
    // Every page gives a parent; without one there is nothing to cover, and
    // the view stays hidden.
    if (!parent)
        return;

    // The frameless hint alone makes the dialog a child laid over the page.
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowOpacity(0.95);
    setAttribute(Qt::WA_TranslucentBackground);

    if (m_bDesktopSize) {
        CenterWidget(this, 1.0f, 1.0f);
    } else {
        FitToParent();
        // A page or dialog resized while the work runs stays covered whole.
        parent->installEventFilter(this);
    }

    // Without a parent the constructor has already returned and the timer stays null. setActive,
    // DoAnimate, Close and the destructor each check for that.
    m_pAnimTimer = new QTimer(this);
    m_pAnimTimer->setInterval(kAnimIntervalMs);
    connect(m_pAnimTimer, &QTimer::timeout, this, &WaitView::DoAnimate);

    m_bActive = true;
    setActive(true);
}

WaitView::~WaitView()
{
    if (m_pAnimTimer)
        m_pAnimTimer->stop();
}

QSize WaitView::CoveredArea() const
{
    if (m_bDesktopSize) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen, the desktop view covers only its own current size.
        return screen ? screen->virtualSize() : size();
    }
    // This is reached only with a parent. setActive returns before PlaceRing when there is none,
    // and the filter watches the parent alone.
    return parentWidget()->size();
}

void WaitView::setActive(bool actived)
{
    if (!parentWidget() || !m_pAnimTimer) {
        hide();
        return;
    }
    // Each activation restarts at phase 0, with no dots and the ring at its start angle.
    m_nPhase = 0;
    m_bActive = actived;
    if (!actived) {
        m_pAnimTimer->stop();
        hide();
        return;
    }

    PlaceRing();
    m_pAnimTimer->start();
    show();
}

void WaitView::FitToParent()
{
    const int w = parentWidget()->width();
    const int h = parentWidget()->height();
    // At scale 1.25 the strip is 75 px, so a 600 px page is covered from 75 down, 525 px tall. A
    // page no taller than the strip is covered whole.
    const int strip = ScaleSize(60);
    // The dots view leaves the page's top strip visible.
    if (m_nMode == 1 && h > strip)
        setGeometry(0, strip, w, h - strip);
    else
        setGeometry(0, 0, w, h);
}

void WaitView::PlaceRing()
{
    const QRect whole(QPoint(0, 0), CoveredArea());
    if (m_nMode != 0) {
        m_rcSpin = whole;
        return;
    }
    // At scale 1.0 the box is 460×250 and the ring square is 125 px, centred on the box and then
    // lifted 60 px.
    QRect box(0, 0, ScaleSize(460), ScaleSize(250));
    box.moveCenter(whole.center());
    const int side = box.height() / 2;
    QRect spin(0, 0, side, side);
    spin.moveCenter(box.center());
    // The ring sits in the upper part of the box, the title below it.
    spin.translate(0, -ScaleSize(60));
    m_rcSpin = spin;
}

bool WaitView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        FitToParent();
        PlaceRing();
        update();
    }
    return QDialog::eventFilter(watched, event);
}

void WaitView::DoAnimate()
{
    if (!m_pAnimTimer)
        return;
    // The phase runs 0, 40, … 960 and wraps, so one turn takes 25 ticks.
    m_nPhase = (m_nPhase + m_pAnimTimer->interval()) % kPhasePeriodMs;
    // Only the ring turns; the text below it is left alone.
    update(m_rcSpin);
}

void WaitView::Close()
{
    if (m_pAnimTimer)
        m_pAnimTimer->stop();
    accept();
}

void WaitView::setTitle(QString title)
{
    m_strTitle = title;
    if (m_bActive)
        update();
}

void WaitView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kCoverColour);

    if (!m_strTitle.isEmpty()) {
        // Mode 0 puts the text 5 px under the ring square; the other modes put it 5 px from the
        // top.
        const int top = m_nMode == 0 ? m_rcSpin.bottom() + kTextGap : kTextGap;
        const int textHeight = height() < kTextHeight ? height() : kTextHeight;
        const QRect textRect(0, top, width(), textHeight);

        QString text = m_strTitle;
        if (m_nMode == 1) {
            // The dot count grows with the phase: 600 ms gives 3 dots and 960 ms gives 4, so 0 to
            // 4 dots show.
            const int dots = static_cast<int>(m_nPhase / double(kPhasePeriodMs) * kDotCount);
            text += QString(dots, QLatin1Char('.'));
        }
        QFont font = painter.font();
        font.setBold(true);
        // The font is half the text height, scaled: 25 px at 1.0 and 31 px at 1.25, and never less
        // than 1.
        font.setPixelSize(qMax(1, static_cast<int>(textHeight / 2 * g_dScreenScale)));
        painter.setFont(font);
        painter.setPen(kGreen);
        painter.drawText(textRect, Qt::AlignCenter, text);
    }
    painter.setBrush(Qt::NoBrush);

    if (m_nMode == 0 && m_bActive)
        DrawRing(painter);
}

void WaitView::DrawRing(QPainter& painter) const
{
    const QRect& rect = m_rcSpin;
    const QPointF centre = QRectF(rect).center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // The ring rotates about its centre by the phase's share of a full turn, so 500 ms gives 180°.
    painter.rotate(m_nPhase / double(kPhasePeriodMs) * 360.0);
    painter.translate(-centre);

    QConicalGradient gradient(centre, 0);
    gradient.setColorAt(0, kGreen);
    gradient.setColorAt(1, QColor(255, 255, 255, 10));
    QPen pen = painter.pen();
    // For a 125 px square the pen is 20 px wide on a radius of 41. The outer edge then reaches 51
    // px from the centre and stays inside m_rcSpin, the only area DoAnimate repaints.
    pen.setWidth(rect.width() / 6);
    pen.setBrush(gradient);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int radius = rect.width() / 3;
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}
