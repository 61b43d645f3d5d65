/*
 * Shows the tilt as text and as a rotated picture, and blinks an alarm frame while the tilt's size
 * is above the alarm angle. SetAngle starts or stops a timer. Each tick counts one blink, beeps
 * when the document's alarm sound is on, and repaints. The frame is lit on even counts.
 */
#include "CameraTiltView.h"

#include "TiltViewPainting.h"
#include "model/CModelDoc.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kBlinkInterval = 200;
// Smaller changes of the tilt are not worth a repaint.
constexpr float kRepaintStep = 2.0f;

} // namespace

CameraTiltView::CameraTiltView(QWidget* parent)
    : QWidget(parent)
    , m_strImgPath(QStringLiteral(":/Controller/Main/CameraTiltViewImg/CameraTilt-0.png"))
    , m_pTimer(new QTimer(this))
{
    TiltViewPainting::RegisterPictures();
    connect(m_pTimer, &QTimer::timeout, this, &CameraTiltView::UpdateTime);
}

void CameraTiltView::SetAngle(float angle)
{
    // Angles above 180 become negative, so 350 becomes -10 and the alarm sees a size of 10.
    if (angle > 180)
        angle -= 360;
    const float size = std::fabs(angle);
    // At exactly the alarm angle neither branch runs, and the blink keeps its state.
    if (size > m_fAlarmAngle && !m_bBlink) {
        m_bBlink = true;
        m_pTimer->start(kBlinkInterval);
    } else if (size < m_fAlarmAngle && m_bBlink) {
        m_bBlink = false;
        m_pTimer->stop();
    }
    // A change of 2 degrees or less leaves the stored angle, and so the text and the picture, as
    // they were.
    if (std::fabs(angle - m_fAngle) > kRepaintStep) {
        m_fAngle = angle;
        update();
    }
}

void CameraTiltView::UpdateTime()
{
    ++m_nBlinkCount;
    const CModelDoc* doc = CModelDoc::Instance();
    if (doc && doc->m_SysConfigParam.bShowAlarmSound)
        QApplication::beep();
    update();
}

void CameraTiltView::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    TiltViewPainting::DrawAlarmFrame(painter, TiltViewPainting::AlarmFrame(*this), m_bBlink && m_nBlinkCount % 2 == 0);
    painter.setFont(TiltViewPainting::TextFont());
    painter.drawText(QPoint(w / 2, 22), QStringLiteral("Tilt:%1°").arg(double(m_fAngle), 0, 'f', 0));

    const QPixmap picture(m_strImgPath);
    if (picture.isNull()) {
        qDebug() << "load img failed";
        return;
    }
    TiltViewPainting::CentreAndRotate(painter, *this, m_fAngle);
    // The rectangle is centred on the origin, 80 px narrower and 40 px lower than the widget, so
    // it relies on CentreAndRotate having moved the origin.
    painter.drawPixmap(QRect(-w / 2 + 40, -h / 2 + 20, w - 80, h - 40), picture);
}
