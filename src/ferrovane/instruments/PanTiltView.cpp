/*
 * Shows the robot's side view turned by the tilt angle, with a height and tilt read-out, and
 * blinks an alarm frame while the tilt is beyond the alarm angle. SetValue wraps the angle and
 * starts or stops the blink timer when the tilt crosses the limit. It also picks the height
 * picture. Each timer tick only advances a counter and repaints. paintEvent then chooses the frame
 * state and the picture from these shared fields.
 */
#include "PanTiltView.h"

#include "TiltViewPainting.h"
#include "model/CModelDoc.h"

#include <QDebug>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace {

const QString kPictureFolder = QStringLiteral(":/Controller/Main/PanTiltViewImg");
constexpr int kBlinkInterval = 200;
constexpr int kAllTerrainRobot = 1;

} // namespace

PanTiltView::PanTiltView(QWidget* parent)
    : QWidget(parent)
    , m_pTimer(new QTimer(this))
{
    // The painting helpers' pictures are registered before LoadImg reads from the resource folder.
    TiltViewPainting::RegisterPictures();
    LoadImg();
    connect(m_pTimer, &QTimer::timeout, this, &PanTiltView::UpdateTime);
    update();
}

bool PanTiltView::LoadImg()
{
    return LoadImg(kPictureFolder);
}

bool PanTiltView::LoadImg(const QString& folder)
{
    // All pictures are emptied first, so a failed load never leaves old pictures mixed with new
    // ones.
    for (QPixmap& picture : m_pixHeight)
        picture = QPixmap();
    m_pixRobot = QPixmap();
    for (int k = 1; k <= kHeightSteps; ++k) {
        if (!m_pixHeight[k - 1].load(QStringLiteral("%1/PanHeight-(%2).png").arg(folder).arg(k))) {
            qDebug() << "load img failed";
            return false;
        }
    }
    if (!m_pixRobot.load(folder + QStringLiteral("/Brevanto.png"))) {
        qDebug() << "load img failed";
        return false;
    }
    return true;
}

int PanTiltView::HeightStep(int height)
{
    // Rounds to the nearest 25 mm step above 150 mm: 150 gives 0, 212 gives 2.98 and so 2, and 400
    // gives 10. Lower heights truncate toward zero and clamp to 0, and higher ones clamp to 10.
    const int step = int((height - 150) / 25.0 + 0.5);
    return std::clamp(step, 0, kHeightSteps - 1);
}

void PanTiltView::SetValue(int height, int angle)
{
    // Angles above 180 wrap to negative, so 350 is shown as -10 and tested against the alarm as
    // 10.
    if (angle > 180)
        angle -= 360;
    const bool beyond = std::abs(angle) > kAlarmAngle;
    // The timer starts and stops only when the tilt crosses the limit, so repeated values beyond
    // it keep the blink rhythm.
    if (beyond && !m_bBlink) {
        m_bBlink = true;
        m_pTimer->start(kBlinkInterval);
    } else if (!beyond && m_bBlink) {
        m_bBlink = false;
        m_pTimer->stop();
    }

    // A change of angle alone repaints without recomputing the picture, and an unchanged pair does
    // not repaint at all.
    if (angle != m_nAngle) {
        m_nAngle = angle;
        if (height == m_nHeight) {
            update();
            return;
        }
    } else if (height == m_nHeight) {
        return;
    }
    m_nHeight = height;
    m_nImgIndex = HeightStep(height);
    update();
}

void PanTiltView::UpdateTime()
{
    // The frame is lit on even counts, so it changes on every 200 ms tick.
    ++m_nBlinkCount;
    update();
}

bool PanTiltView::AllTerrain() const
{
    const CModelDoc* doc = CModelDoc::Instance();
    // Without a model document the height pictures are used.
    return doc && doc->m_SysConfigParam.nRobotType == kAllTerrainRobot;
}

void PanTiltView::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    m_rcFrame = TiltViewPainting::AlarmFrame(*this);
    QPainter painter(this);
    TiltViewPainting::DrawAlarmFrame(painter, m_rcFrame, m_bBlink && m_nBlinkCount % 2 == 0);

    const bool allTerrain = AllTerrain();
    // The painter is saved and restored so the read-out below is drawn upright and unshifted.
    painter.save();
    TiltViewPainting::CentreAndRotate(painter, *this, m_nAngle);
    const QPixmap& picture = allTerrain ? m_pixRobot : m_pixHeight[m_nImgIndex];
    // The picture fills the widget less 6 pixels on each side, centred on the origin that
    // CentreAndRotate sets; a 200-pixel-wide widget draws it from -94 to 94.
    painter.drawPixmap(QRect(-(w - 12) / 2, -(h - 12) / 2, w - 12, h - 12), picture);
    painter.restore();

    // The read-out goes over the picture: a raised lift and the all-terrain
    // robot reach into the line it is written on. A dark shadow keeps it
    // readable over the camera head's light parts.
    const QString height = allTerrain ? QStringLiteral("H:") : QStringLiteral("H:%1mm").arg(m_nHeight);
    const QString readOut = height + QStringLiteral(" %1°").arg(m_nAngle);
    const QPoint origin((w - 12) / 2, 22);
    painter.setFont(TiltViewPainting::TextFont());
    const QPen pen = painter.pen();
    // The shadow is drawn one pixel down and right in translucent black, before the text is drawn
    // in the original pen.
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawText(origin + QPoint(1, 1), readOut);
    painter.setPen(pen);
    painter.drawText(origin, readOut);
}
