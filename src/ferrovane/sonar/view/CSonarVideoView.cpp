/*
 * Draws one sonar frame as a polar image and lays measuring and wall-contour tools over it.
 * SetFrame either copies the frame and bumps m_nFrameRevision, which goes to the raster with it,
 * or updates only the probe's distance and angles. SetVideoParam chooses which overlays paintEvent
 * draws. paintEvent draws the disc, beams and grid in a centred coordinate system, then the probe
 * gauges, ring, ruler and contour in widget coordinates. The mouse handlers serve the edit, ruler
 * and ring modes in that priority, and HitTest turns a widget point into a beam and sample for
 * contour editing and centre picking.
 */
#include "CSonarVideoView.h"

#include "sonar/model/CSonarWaveBeam.h"
#include "sonar/model/ColorMapParam.h"

#include <QCursor>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {
constexpr double kPi = 3.1415926;
const QString kFontFamily = QStringLiteral("黑体");
const QColor kDiscColor(0, 0, 72);
const QColor kPipeColor(0, 249, 250);
const QColor kPipeBandColor(0, 249, 250, 128);
const QColor kContourColor(90, 167, 45);
const QColor kCentreColor(228, 0, 0);
// A point this close to either axis through the centre hits no beam.
constexpr float kAxisDeadZone = 5.0f;
// A drag further round than this many beams goes the other way, across
// beam 0.
constexpr int kShortWayBeams = 64;
// On paint, a ring smaller than this is reset to half the image radius at the centre; a right drag
// can only set radii above kSmallestRingDrag.
constexpr float kSmallestRing = 10.0f;
constexpr double kSmallestRingDrag = 20.0;

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// The point at `radius` and `degrees` from `centre`, y pointing down.
QPointF Polar(const QPointF& centre, double radius, double degrees)
{
    return centre + QPointF(radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees)));
}

QFont ViewFont(int pointSize)
{
    return QFont(kFontFamily, pointSize);
}
} // namespace

CSonarVideoView::CSonarVideoView(QWidget* parent)
    : QWidget(parent)
{
    // m_fRadius is taken again on every paint, so these are only starting values.
    m_fRadius = ImageRadius();
    m_fRingRadius = m_fRadius / 2;
}

float CSonarVideoView::ImageRadius() const
{
    // Half the shorter side, less a 5-pixel margin; for example, 400 by 300 gives 145.
    return qMin(width() * 0.5f, height() * 0.5f) - 5.0f;
}

QPointF CSonarVideoView::OverlayCenter() const
{
    // Integer halves: a view 401 pixels wide gives x 200, the same centre that HitTest measures
    // from.
    return QPointF((width() - 1) / 2, (height() - 1) / 2);
}

float CSonarVideoView::MmToPixels(int mm) const
{
    // The image radius stands for half of nScanRadius; for example, radius 145 and nScanRadius
    // 1000 give 0.29 pixels per mm.
    return float(mm) * m_fRadius / (float(m_VideoParam.nScanRadius) / 2.0f);
}

float CSonarVideoView::RotationCorrection() const
{
    // With bCorrectImageFromCorner, the probe's corner angle turns the image, the contour and the
    // hit test alike; otherwise nothing is turned.
    return m_VideoParam.bCorrectImageFromCorner ? m_SonarFrame.fProbeCorner : 0.0f;
}

void CSonarVideoView::SetVideoParam(const SonarVideoParam& param, bool repaint)
{
    // Only the switch into automatic centring recomputes the pipe centre, and it does so on the
    // current frame before the new parameters are stored.
    if (param.bAutoSetCenter && !m_VideoParam.bAutoSetCenter)
        m_SonarFrame.CalcPipeCenter(true);
    m_VideoParam = param;
    if (repaint)
        update();
}

// With copy, the whole frame is copied and the revision is bumped. Without it, only the distance
// and probe angles change, which moves the gauges and the rotation. A null frame only triggers a
// repaint.
void CSonarVideoView::SetFrame(const CSonarFrame* frame, bool copy)
{
    if (copy) {
        if (frame) {
            m_SonarFrame.CopyFrame(frame);
            ++m_nFrameRevision;
        }
    } else if (frame) {
        m_SonarFrame.fDistance = frame->fDistance;
        m_SonarFrame.fProbeCorner = frame->fProbeCorner;
        m_SonarFrame.fProbeDip = frame->fProbeDip;
    }
    update();
}

void CSonarVideoView::FlashAlarm()
{
    // One pace for every view, so that views flashing together agree.
    static int s_nFlashCount = 0;
    if (!m_VideoParam.bShowProbeStateInfo)
        return;
    // The static counter is shared by every view, and it is reset whenever it reads odd, so
    // successive calls from any view alternate on, off, on. Two views calling in turn therefore
    // get opposite phases.
    const int count = s_nFlashCount++;
    if (count % 2 == 1) {
        m_bAlarmFlash = false;
        s_nFlashCount = 0;
    } else {
        m_bAlarmFlash = true;
    }
    // Only the two gauge rectangles, as DrawProbeState last laid them out, are repainted.
    update(m_rcCornerGauge);
    update(m_rcDipGauge);
}

QPixmap CSonarVideoView::GrabImage()
{
    return grab();
}

void CSonarVideoView::SetBackColor(const QColor& color)
{
    m_BackColor = color;
    update();
}

// Painting

void CSonarVideoView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_BackColor);

    // The radius follows the current size on every paint. The window puts the widget's centre at
    // (0, 0) for the disc, beams and grid, and it is reset before the overlays, which work in
    // widget coordinates.
    m_fRadius = ImageRadius();
    const int w = width();
    const int h = height();
    painter.setWindow(-w / 2, -h / 2, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDiscColor);
    painter.drawEllipse(QPointF(0, 0), m_fRadius, m_fRadius);
    DrawBeams(painter);
    if (m_VideoParam.bShowGridScal)
        DrawGrid(painter);
    painter.setWindow(rect());

    if (m_VideoParam.bShowProbeStateInfo)
        DrawProbeState(painter, m_bAlarmFlash);
    if (m_VideoParam.bShowMeasureRing)
        DrawMeasureRing(painter);
    if (m_VideoParam.bShowMeasureRuler)
        DrawMeasureRuler(painter);
    if (m_VideoParam.bShowWallContour)
        DrawWallContour(painter);
}

void CSonarVideoView::DrawBeams(QPainter& painter)
{
    SonarPolarRaster::Geometry geometry;
    geometry.width = width();
    geometry.height = height();
    geometry.radius = m_fRadius;
    geometry.scanRadius = m_VideoParam.nScanRadius;
    geometry.adjustScanLen = m_SonarFrame.nAdjustScanLen;
    geometry.clearWallContourD = m_VideoParam.nClearWallContourD;
    geometry.rotation = RotationCorrection();
    // Without a colour map, the raster gets a null table.
    const std::array<QRgb, 256>* table = m_pColorMapParam ? &m_pColorMapParam->m_ColorTable : nullptr;
    painter.drawImage(QPointF(-width() / 2, -height() / 2),
                      m_raster.Picture(m_SonarFrame, m_nFrameRevision, geometry, table));

    if (m_VideoParam.bShowWallContour && m_VideoParam.bEditWallContourEnabled) {
        // While the contour is being edited, the middle is blacked out up to the larger of the
        // adjusted scan length and the clear distance, both converted from millimetres.
        const float inner = qMax(MmToPixels(m_SonarFrame.nAdjustScanLen), MmToPixels(m_VideoParam.nClearWallContourD));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(0, 0), inner, inner);
    }
}

void CSonarVideoView::DrawGrid(QPainter& painter)
{
    const float radius = m_fRadius;
    const int r = int(radius);
    // The diagonals end on the image circle, at the radius over root two along each axis.
    const int diagonal = int(radius / 1.4142135f);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(ViewFont(8));
    painter.drawLine(-r, 0, r, 0);
    painter.drawLine(0, -r, 0, r);
    painter.drawLine(-diagonal, diagonal, diagonal, -diagonal);
    painter.drawLine(-diagonal, -diagonal, diagonal, diagonal);
    const float quarter = radius / 4;
    for (int k = 1; k <= 4; ++k) {
        painter.drawEllipse(QPointF(0, 0), k * quarter, k * quarter);
        // Each of the four rings marks a quarter of half the scan radius; for example, nScanRadius
        // 1000 labels them 125, 250, 375 and 500 mm.
        const int mm = ((m_VideoParam.nScanRadius * k) / 2) / 4;
        painter.drawText(QRectF((k - 1) * quarter, 2, quarter, quarter), Qt::AlignRight | Qt::AlignTop,
                         tr("%1mm").arg(mm));
    }
}

// Angles in 0 to 360 are folded so that the test is on the distance from 0 in either direction;
// for example, limit 30 flags 40 and 320 but not 330. A limit of 0 or less turns the alarm off.
bool CSonarVideoView::BeyondAlarm(float degrees) const
{
    const int limit = m_VideoParam.nAlarmAngle;
    if (limit <= 0)
        return false;
    return degrees <= 180 ? degrees > limit : 360 - degrees > limit;
}

void CSonarVideoView::DrawDial(QPainter& painter, const QRect& rect, float degrees)
{
    const int x1 = rect.left();
    const int x2 = rect.right();
    const int radius = (x2 - x1 + 1) / 2 - 5;
    const QPointF centre((x1 + x2) / 2, (rect.top() + rect.bottom()) / 2);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    // Zero degrees points straight up, and angles run clockwise because y grows downward.
    painter.drawLine(centre,
                     centre + QPointF(radius * std::sin(Radians(degrees)), -radius * std::cos(Radians(degrees))));
}

QString CSonarVideoView::ProbeAngleText(float degrees)
{
    // Angles above 180 show as negatives, for example 350 as -10.0, and positive values carry a
    // '+'.
    const double shown = degrees > 180 ? double(degrees) - 360.0 : double(degrees);
    const QString text = QString::number(shown, 'f', 1);
    return shown > 0 ? QLatin1Char('+') + text : text;
}

void CSonarVideoView::DrawProbeState(QPainter& painter, bool flash)
{
    const QPen normal(Qt::white, 2);
    const QPen alarm(Qt::red, 2);
    painter.setFont(ViewFont(m_bMiniMode ? 8 : 12));
    painter.setPen(normal);
    const int right = width() - 1;
    const int bottom = height() - 1;
    // The gauge size g is a quarter of the image radius, or half of it in mini mode.
    const int g = int(m_bMiniMode ? m_fRadius / 2 : m_fRadius / 4);

    if (!m_bMiniMode)
        painter.drawText(QRect(int(right - m_fRadius), 0, int(m_fRadius), g), Qt::AlignRight | Qt::AlignTop,
                         tr("距离\r\n%1m").arg(double(m_VideoParam.fDistance), 0, 'f', 2));

    struct Dial
    {
        float degrees;
        QRect gauge;
        QRect label;
        QRect value;
        Qt::Alignment valueAlignment;
        QString caption;
    };
    const Dial dials[] = {
        {m_SonarFrame.fProbeCorner, QRect(0, bottom - g, g, g), QRect(0, bottom - 2 * g, g, g),
         QRect(g - 1, bottom - g, g, g), Qt::AlignLeft | Qt::AlignBottom, tr("转角")},
        {m_SonarFrame.fProbeDip, QRect(right - g, bottom - g, g, g), QRect(right - g, bottom - 2 * g, g, g),
         QRect(right - 2 * g, bottom - g, g, g), Qt::AlignRight | Qt::AlignBottom, tr("倾角")},
    };
    // The gauge rectangles are kept for FlashAlarm, which repaints only them.
    m_rcCornerGauge = dials[0].gauge;
    m_rcDipGauge = dials[1].gauge;
    for (const Dial& dial : dials) {
        // The alarm pen shows only in the flash-on phase and only for a dial beyond its limit; the
        // pen is then set back so that the next dial starts with the normal pen.
        painter.setPen(flash && BeyondAlarm(dial.degrees) ? alarm : normal);
        DrawDial(painter, dial.gauge, dial.degrees);
        painter.drawText(dial.label, Qt::AlignHCenter | Qt::AlignBottom, dial.caption);
        painter.drawText(dial.value, dial.valueAlignment, ProbeAngleText(dial.degrees));
        painter.setPen(normal);
    }
}

void CSonarVideoView::DrawMeasureRing(QPainter& painter)
{
    // On the first paint, or when the ring has shrunk below kSmallestRing, the ring is placed at
    // half the radius on the widget centre.
    if (m_fRingRadius < kSmallestRing) {
        m_fRingRadius = m_fRadius / 2;
        m_ptRingCenter = OverlayCenter();
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(m_ptRingCenter, m_fRingRadius, m_fRingRadius);
    painter.setFont(ViewFont(10));
    // The label scales the ring by nScanRadius over the image radius, so a ring of half the image
    // radius reads half of nScanRadius.
    const int mm = int(float(m_VideoParam.nScanRadius) * m_fRingRadius / m_fRadius);
    painter.drawText(m_ptRingCenter, tr("%1mm").arg(mm));
}

void CSonarVideoView::DrawMeasureRuler(QPainter& painter)
{
    // A first point at the origin counts as unset; both ends are then put on the centre, which
    // gives a ruler of zero length.
    if (m_lineRuler.p1() == QPointF(0, 0)) {
        m_lineRuler.setP1(OverlayCenter());
        m_lineRuler.setP2(OverlayCenter());
    }
    const QPointF p1 = m_lineRuler.p1();
    const QPointF p2 = m_lineRuler.p2();
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(m_lineRuler);
    painter.drawRect(QRect(int(p1.x() - 4), int(p1.y() - 4), 8, 8));
    painter.drawEllipse(QRect(int(p2.x() - 4), int(p2.y() - 4), 8, 8));
    painter.setFont(ViewFont(10));
    // The truncated length in pixels times half the scan radius, over the image radius; for
    // example, 58 pixels with nScanRadius 1000 and radius 145 give 200 mm.
    const int mm = int(float((int(m_lineRuler.length()) * m_VideoParam.nScanRadius) / 2) / m_fRadius);
    painter.drawText(QPoint(int(p2.x() + 4), int(p2.y())), tr("%1mm").arg(mm));
}

void CSonarVideoView::DrawWallContour(QPainter& painter)
{
    if (m_bMiniMode)
        return;
    const QPointF centre = OverlayCenter();
    // A centre x of 0 counts as unset and falls back to the widget centre.
    if (m_ptCenter.x() == 0)
        m_ptCenter = centre;

    WallContourParam& wall = m_SonarFrame.m_WallContourParam;
    const int n = m_SonarFrame.m_listWaveBeam.size();
    const CSonarWaveBeam* first = m_SonarFrame.GetWaveBeam(0);
    const bool haveSamples = first && first->nDataLen > 0;
    const float c = RotationCorrection();
    QPointF pipeCentre;
    // Automatic mode draws the pipe where the frame's contour data put it, with ptCenter_x as a
    // beam turned into an angle and ptCenter_y as samples. Manual mode draws it at the point the
    // user set and writes that point's beam and sample back into the frame, or -1 and -1 when the
    // point is off the image.
    if (m_VideoParam.bAutoSetCenter) {
        if (!haveSamples)
            return;
        const double step = m_fRadius / first->nDataLen;
        // Beam 0 lies at -90 degrees, straight up, and beams advance clockwise; for example, with
        // 360 beams and no rotation, beam 90 lies at 0 degrees, to the right.
        pipeCentre = Polar(centre, wall.ptCenter_y * step, c + wall.ptCenter_x * 360.0 / n - 90.0);
    } else {
        pipeCentre = m_ptCenter;
        const QPoint hit = HitTest(m_ptCenter);
        wall.ptCenter_x = hit.x();
        wall.ptCenter_y = hit.y();
    }

    // The pipe circle's radius is nPipeDiameter scaled by the image radius over nScanRadius.
    const double pipeRadius = double(m_fRadius) * m_VideoParam.nPipeDiameter / m_VideoParam.nScanRadius;
    const double bandRadius = pipeRadius + 1;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kPipeColor, 1));
    painter.drawEllipse(pipeCentre, pipeRadius, pipeRadius);
    painter.drawEllipse(pipeCentre, pipeRadius + 5, pipeRadius + 5);
    painter.setPen(QPen(kPipeBandColor, 4));
    painter.drawEllipse(pipeCentre, bandRadius, bandRadius);
    if (!haveSamples)
        return;

    const double step = m_fRadius / first->nDataLen;
    const double adjust = MmToPixels(m_SonarFrame.nAdjustScanLen);
    QPolygonF contour;
    for (int i = 0; i < wall.vecWallContour.size(); ++i) {
        // Each contour point sits at its sample index in pixels plus the adjusted scan length,
        // clipped at the disc's edge.
        const double radius = qMin(wall.vecWallContour[i] * step + adjust, double(m_fRadius));
        contour << Polar(centre, radius, i * 360.0 / n + c - 90.0);
    }
    painter.setPen(QPen(kContourColor, 2));
    painter.drawPolygon(contour);
    painter.drawEllipse(pipeCentre, 5, 5);

    painter.setPen(QPen(kCentreColor, 2));
    for (const QPointF& arm : {QPointF(2, 0), QPointF(-2, 0), QPointF(0, 2), QPointF(0, -2)})
        painter.drawLine(pipeCentre, pipeCentre + arm);

    const int m = wall.nMudIndex;
    // A mud index of 0 means no sediment, so beam 0 is never taken as a sediment surface.
    if (m > 0 && m < wall.vecWallContour.size()) {
        // The sediment's y comes from beam m's contour point, measured from the view centre, and
        // is held no higher than the pipe centre; d is its height below that centre.
        const double level = centre.y() + std::sin(Radians(m * 360.0 / n + c - 90.0)) * wall.vecWallContour[m] * step;
        const double y = qMax(level, pipeCentre.y());
        const double d = y - pipeCentre.y();
        // Only a level inside the band circle gives a chord, whose half-length comes from
        // Pythagoras. Painting stores the width as the full chord and the depth as what lies below
        // the level inside the band, both in mm. For example, bandRadius 50 and d 30 give
        // halfChord 40, so 80 and 20 pixels.
        if (d < bandRadius) {
            const double halfChord = std::sqrt(bandRadius * bandRadius - d * d);
            painter.drawLine(QPointF(pipeCentre.x(), pipeCentre.y() + bandRadius), QPointF(pipeCentre.x(), y));
            painter.drawLine(QPointF(pipeCentre.x() - halfChord, y), QPointF(pipeCentre.x() + halfChord, y));
            const double mmPerPixel = (m_VideoParam.nScanRadius / 2.0) / m_fRadius;
            wall.nMudWidth = int(2 * halfChord * mmPerPixel);
            wall.nMudDepth = int((bandRadius - d) * mmPerPixel);
        }
    }

    painter.setPen(QPen(Qt::white, 2));
    painter.setFont(ViewFont(14));
    // The text shows the values last stored, which stay from earlier paints or loading when no
    // chord is found this time.
    painter.drawText(QRect(0, 0, int(m_fRadius), int(m_fRadius / 4)), Qt::AlignLeft | Qt::AlignTop,
                     tr("积深:%1mm\r\n积宽:%2mm").arg(wall.nMudDepth).arg(wall.nMudWidth));
}

// Hit test and contour editing

QPoint CSonarVideoView::HitTest(const QPointF& point) const
{
    // Maps a widget point to (beam, sample). It returns (-1, -1) when there are no beams, when the
    // point lies near either axis, or when it lies beyond the beam's samples.
    const QPoint miss(-1, -1);
    const int n = m_SonarFrame.m_listWaveBeam.size();
    if (n == 0)
        return miss;
    const float dx = float(point.x()) - float((width() - 1) / 2);
    const float dy = float(point.y()) - float((height() - 1) / 2);
    if (std::fabs(dx) < kAxisDeadZone || std::fabs(dy) < kAxisDeadZone)
        return miss;

    // atan sees only magnitudes, so the quadrant gives phi, the point's angle counter-clockwise
    // from the right as seen on screen.
    const double a = std::atan(std::fabs(double(dy) / double(dx))) * 180.0 / kPi;
    double phi;
    if (dx > 0 && dy < 0)
        phi = a;
    else if (dx < 0 && dy < 0)
        phi = 180.0 - a;
    else if (dx < 0 && dy > 0)
        phi = 180.0 + a;
    else
        phi = 360.0 - a;
    // Measuring clockwise from straight up and taking off the rotation reverses the drawing's
    // angle; for example, a point up and right at 45 degrees with no rotation gives t 45, which is
    // beam n/8.
    double t = std::fmod(450.0 - phi - RotationCorrection(), 360.0);
    if (t < 0)
        t += 360.0;
    const int beam = int(t * n / 360.0);
    const CSonarWaveBeam* hit = m_SonarFrame.GetWaveBeam(beam);
    if (!hit)
        return miss;
    const float radius = ImageRadius();
    // The sample is the distance as a share of the image radius, times the beam's sample count, so
    // a point at half the radius on a 1000-sample beam hits sample 500.
    const int sample = int(float(hit->nDataLen) * std::sqrt(dx * dx + dy * dy) / radius);
    if (sample >= hit->nDataLen)
        return miss;
    return QPoint(beam, sample);
}

// Only an edit that the frame accepts moves the drag anchor.
bool CSonarVideoView::EditWallContourAt(const QPointF& point)
{
    const QPoint hit = HitTest(point);
    if (!m_SonarFrame.EditWallContour(hit.x(), hit.y(), m_VideoParam.bAutoSetCenter,
                                      m_VideoParam.bCorrectImageFromCorner))
        return false;
    m_ptLastEdit = point;
    return true;
}

void CSonarVideoView::EditWallContourToPt(const QPointF& pt)
{
    // The anchor is the previous drag point, hit-tested again; every beam between it and the
    // pointer gets the pointer's sample, so a fast drag leaves no gaps.
    const int anchor = HitTest(m_ptLastEdit).x();
    const QPoint hit = HitTest(pt);
    const int u = hit.x();
    const int s = hit.y();
    if (u < 0 || s < 0) {
        qDebug() << "EditWallContourToPt:" << hit;
        return;
    }

    // Each range is [from, to]; a drag across beam 0 takes two.
    const int n = m_SonarFrame.m_listWaveBeam.size();
    // A difference of at most kShortWayBeams fills the beams in between directly; a longer one
    // goes the other way round, across beam 0. For example, with 512 beams, anchor 10 and pointer
    // 500 give 500 to 511 and 0 to 10.
    QVector<QPair<int, int>> ranges;
    if (anchor < 0)
        ranges = {{u, u}}; // no anchor on the image: the beam under the pointer only
    else if (std::abs(u - anchor) <= kShortWayBeams)
        ranges = {{qMin(u, anchor), qMax(u, anchor)}};
    else if (u > anchor + kShortWayBeams)
        ranges = {{u, n - 1}, {0, anchor}};
    else
        ranges = {{anchor, n - 1}, {0, u}};

    qDebug().noquote() << "nFrom-to Beam:"
                       << QStringLiteral("%1-%2").arg(ranges.first().first).arg(ranges.last().second);
    for (const auto& range : ranges) {
        for (int beam = range.first; beam <= range.second; ++beam)
            m_SonarFrame.EditWallContour(beam, s, m_VideoParam.bAutoSetCenter, m_VideoParam.bCorrectImageFromCorner);
    }
    // The new point anchors the next move.
    m_ptLastEdit = pt;
}

// Mouse

void CSonarVideoView::mousePressEvent(QMouseEvent* event)
{
    const QPointF point(event->pos());
    const bool left = event->button() == Qt::LeftButton;
    const bool right = event->button() == Qt::RightButton;
    // Buttons are or-ed in, so pressing a second button during a drag keeps the first button's
    // state; both clear only on release.
    m_bLeftDown |= left;
    m_bRightDown |= right;

    // Modes are checked in this priority: contour editing, then the ruler, then the ring; only the
    // first mode that is on acts.
    if (m_VideoParam.bEditWallContourEnabled) {
        if (left) {
            // Every press anchors the next drag, on the image or not.
            m_ptLastEdit = point;
            EditWallContourAt(point);
            update();
            setCursor(Qt::CrossCursor);
        } else if (right && !m_VideoParam.bAutoSetCenter) {
            m_ptCenter = point;
            update();
            setCursor(Qt::SizeAllCursor);
        }
    } else if (m_VideoParam.bShowMeasureRuler) {
        if (left)
            m_lineRuler.setP2(point);
        else if (right)
            m_lineRuler.setP1(point);
        update();
    } else if (m_VideoParam.bShowMeasureRing) {
        if (left) {
            // The ring is dragged by moving the pointer onto its centre for a left press or onto
            // its top edge for a right press, so the moves that follow start from there.
            QCursor::setPos(mapToGlobal(QPoint(int(m_ptRingCenter.x()), int(m_ptRingCenter.y()))));
            setCursor(Qt::SizeAllCursor);
        } else if (right) {
            QCursor::setPos(mapToGlobal(QPoint(int(m_ptRingCenter.x()), int(m_ptRingCenter.y() - m_fRingRadius))));
            setCursor(Qt::SizeBDiagCursor);
        }
    }
}

void CSonarVideoView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point(event->pos());
    if (m_VideoParam.bEditWallContourEnabled) {
        // Left dragging wins over right when both buttons are held.
        if (m_bLeftDown) {
            EditWallContourToPt(point);
            update();
        } else if (m_bRightDown && !m_VideoParam.bAutoSetCenter) {
            m_ptCenter = point;
            update();
        }
    } else if (m_VideoParam.bShowMeasureRuler) {
        if (m_bLeftDown)
            m_lineRuler.setP2(point);
        else if (m_bRightDown)
            m_lineRuler.setP1(point);
        if (m_bLeftDown || m_bRightDown)
            update();
    } else if (m_VideoParam.bShowMeasureRing) {
        if (m_bLeftDown) {
            m_ptRingCenter = point;
            update();
        } else if (m_bRightDown) {
            const double radius = QLineF(m_ptRingCenter, point).length();
            // Radii of kSmallestRingDrag or less are ignored, which keeps the ring above
            // kSmallestRing.
            if (radius > kSmallestRingDrag) {
                m_fRingRadius = float(radius);
                update();
            }
        }
    }
}

void CSonarVideoView::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // Any release ends both drags, not only the drag of the released button.
    m_bLeftDown = false;
    m_bRightDown = false;
    setCursor(Qt::ArrowCursor);
}
