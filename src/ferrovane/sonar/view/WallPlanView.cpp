/*
 * Paints the unrolled recording. Each recorded frame gets a band from its own distance to the next
 * frame's, split into 120 columns. Each column is coloured by the class of the frame's
 * wall-contour value for that column's sector. The current-frame bar is drawn last. m_rcPlot is
 * set at the start of each paint, and DistanceToY and RowExtent work in it, so their answers hold
 * for the last painted size.
 */
#include "WallPlanView.h"

#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarModelDoc.h"

#include <QPainter>
#include <QtGlobal>

#include <cmath>

namespace {
const QColor kBackground(50, 50, 50);
const QColor kCurrentFrameBar(255, 255, 255, 225);
constexpr int kCurrentFrameBarHeight = 4;
// The depth of the last frame's row, metres.
constexpr float kLastRowDepth = 0.1f;
constexpr int kMaxSampleValue = 255;
} // namespace

WallPlanView::WallPlanView(QWidget* parent)
    : QWidget(parent)
{
    // Eleven colours, keys 0 to 10, one for each class ColorClass returns.
    const QColor colors[] = {{0, 0, 72},   {0, 74, 148},   {0, 110, 220},   {0, 148, 214},  {0, 184, 142}, {0, 222, 72},
                             {0, 252, 72}, {74, 178, 155}, {148, 102, 204}, {185, 66, 132}, {255, 0, 0}};
    for (int key = 0; key < int(std::size(colors)); ++key)
        m_mapColor.insert(key, colors[key]);
}

void WallPlanView::SetRange(float minimum, float maximum)
{
    m_fRangeMin = minimum;
    m_fRangeMax = maximum;
}

float WallPlanView::DistanceToY(float distance) const
{
    // Example: a range of 0 to 80 m over a plot 400 px high starting at y 10 puts 20 m at 10 + 400
    // * 20 / 80 = 110.
    return float(m_rcPlot.top()) + float(m_rcPlot.height()) * (distance - m_fRangeMin) / (m_fRangeMax - m_fRangeMin);
}

int WallPlanView::ColorClass(int value)
{
    // Samples beyond the table's range take its end classes, as the polar
    // image clamps them.
    const int clamped = qBound(0, value, kMaxSampleValue);
    // Example: 255 gives class 10, 128 gives 5 and 25 gives 0.
    return clamped * 10 / kMaxSampleValue;
}

int WallPlanView::ContourIndex(int column, int length)
{
    // Example: a 360-entry contour shows entry 3 in column 1; an empty one gives min(0, -1) = -1.
    return qMin(column * length / kColumnCount, length - 1);
}

QRectF WallPlanView::RowExtent(float distance, float nextDistance) const
{
    const float top = DistanceToY(distance);
    // Half a pixel more, so that neighbouring rows leave no seam.
    return QRectF(m_rcPlot.left(), top, m_rcPlot.width(), DistanceToY(nextDistance) + 0.5f - top);
}

void WallPlanView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), kBackground);
    m_rcPlot = QRect(m_nLeftMargin, m_nTopMargin, width() - m_nLeftMargin - m_nRightMargin,
                     height() - m_nTopMargin - m_nBottomMargin);
    painter.fillRect(m_rcPlot, kBackground);

    CSonarModelDoc* doc = CSonarModelDoc::Instance();
    if (!doc)
        return;
    const int x0 = m_rcPlot.left();
    const int plotWidth = m_rcPlot.width();
    const auto lock = doc->LockFrames();
    const QList<CSonarFrame*>& frames = doc->m_SonarVideo.m_listFrame;
    for (int i = 0; i < frames.size(); ++i) {
        const CSonarFrame* frame = frames[i];
        const float distance = frame->fDistance;
        // The last frame has no successor, so its band is 0.1 m deep.
        const float next = i + 1 < frames.size() ? frames[i + 1]->fDistance : distance + kLastRowDepth;
        const QRectF row = RowExtent(distance, next);
        const int contourLength = frame->m_WallContourParam.vecWallContour.size();
        for (int j = 0; j < kColumnCount; ++j) {
            // Column edges computed from the column numbers tile the width without gaps: at 500
            // px, column 1 spans 4 to 8.
            const int left = x0 + j * plotWidth / kColumnCount;
            const int right = x0 + (j + 1) * plotWidth / kColumnCount;
            const int value = frame->GetWallContourValue(ContourIndex(j, contourLength));
            painter.fillRect(QRectF(left, row.top(), right - left, row.height()), m_mapColor.value(ColorClass(value)));
        }
    }

    // Still under the lock taken for the frame list.
    const CSonarFrame* current = doc->m_SonarVideo.GetFrame(doc->m_VideoParam.nCurFrameIndex);
    if (current)
        painter.fillRect(QRectF(x0, DistanceToY(current->fDistance), plotWidth, kCurrentFrameBarHeight),
                         kCurrentFrameBar);
}
