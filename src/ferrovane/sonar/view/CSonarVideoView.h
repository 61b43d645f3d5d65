#pragma once

#include "sonar/model/CSonarFrame.h"
#include "sonar/model/SonarVideoParam.h"
#include "sonar/view/SonarPolarRaster.h"

#include <QColor>
#include <QLineF>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

class ColorMapParam;
class QPainter;

// The polar sonar image of one revolution through the colour table, with
// its overlays (grid, probe dials, measuring ring and ruler, wall contour
// with pipe circle, centre and sediment) and the mouse editing of the wall
// contour. The view draws and edits copies of its own: the owner hands it
// the display settings and frames (copied under the sonar document's lock)
// and takes the edited contour back from m_SonarFrame.
class CSonarVideoView : public QWidget
{
    Q_OBJECT

public:
    explicit CSonarVideoView(QWidget* parent = nullptr);

    // Re-estimates the centre when automatic centring is switched on, then
    // takes every setting.
    void SetVideoParam(const SonarVideoParam& param, bool repaint);
    // With `copy` the view's frame becomes a copy of `frame` (null keeps
    // it); without, only its distance and probe angles are taken. Repaints.
    void SetFrame(const CSonarFrame* frame, bool copy);
    // The 200 ms pace of the angle alarm: alternates the flash phase and
    // repaints the two dials.
    void FlashAlarm();
    QPixmap GrabImage();
    // Sets the contour between the last edited point and `pt` to the sample
    // under `pt`, the short way round.
    void EditWallContourToPt(const QPointF& pt);
    void SetBackColor(const QColor& color);

    // Beam position and sample index under a widget point; (-1, -1) on a
    // miss.
    QPoint HitTest(const QPointF& point) const;
    // A probe angle as the dials show it: above 180 as negative, one
    // decimal, "+" before a positive value.
    static QString ProbeAngleText(float degrees);

    // Not owned; the owner binds the sonar document's colour map.
    const ColorMapParam* m_pColorMapParam = nullptr;
    // The compact picture of the main window: small texts, no distance, no
    // wall contour layer.
    bool m_bMiniMode = false;
    // The frame shown and edited.
    CSonarFrame m_SonarFrame;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Image radius for the current size, pixels.
    float ImageRadius() const;
    // Where the overlays and the mouse are centred.
    QPointF OverlayCenter() const;
    // Millimetres of the view's scan setting to pixels at radius R.
    float MmToPixels(int mm) const;
    float RotationCorrection() const;
    void DrawBeams(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void DrawProbeState(QPainter& painter, bool flash);
    void DrawDial(QPainter& painter, const QRect& rect, float degrees);
    void DrawMeasureRing(QPainter& painter);
    void DrawMeasureRuler(QPainter& painter);
    void DrawWallContour(QPainter& painter);
    bool EditWallContourAt(const QPointF& point);
    bool BeyondAlarm(float degrees) const;

    QColor m_BackColor {0, 0, 0, 128};
    SonarVideoParam m_VideoParam;
    float m_fRadius = 0;
    QPointF m_ptRingCenter;
    float m_fRingRadius = 0;
    QLineF m_lineRuler;
    QPointF m_ptCenter;
    QRect m_rcCornerGauge;
    QRect m_rcDipGauge;
    bool m_bAlarmFlash = false;
    QPointF m_ptLastEdit;
    bool m_bLeftDown = false;
    bool m_bRightDown = false;

    // Counts the frames taken, so the kept picture knows when it is stale.
    quint64 m_nFrameRevision = 0;
    SonarPolarRaster m_raster;
};
