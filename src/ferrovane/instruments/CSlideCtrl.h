#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTime>
#include <QFont>
#include <QStringList>
#include <QWidget>

// An on-screen slider for the pan-tilt lift: a vertical track with a round
// knob resting in the middle. Dragged into the top zone the knob gives slide
// state 1 (raise), into the bottom zone 2 (lower), anywhere else and when let
// go 0. A double press on the knob emits DoubleClick.
//
// Signals carry no arguments: the slot asks the sender for its state.
class CSlideCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CSlideCtrl(QWidget* parent = nullptr);

    int GetSlideState() const { return m_nSlideState; }
    // Sets the state and signals it when it differs.
    void NotifySlideState(int state);
    // The zone labels' face: as high as the knob's radius, smaller where a
    // label would reach past the track's width.
    static QFont ZoneLabelFont(double knobRadius, double trackWidth, const QStringList& labels);

signals:
    void DoubleClick();
    void SlideStateChanged();

protected:
    // A double-click event reaches mousePressEvent as one more press, which
    // is how the press timing sees it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateLayout();
    void UpdateSlideState();
    void OnKnobDoubleClick(const QPoint& point);
    void DrawZoneLabels(QPainter& painter);
    void UpdateKnobPixmap();

    bool m_bClickArmed = false;
    QTime m_timeLastPress;
    QRect m_rcTrack;
    QRectF m_rcKnobHome;
    QPointF m_ptKnob;
    double m_dKnobRadius = 50;
    QPixmap m_pixKnob;
    bool m_bPressed = false;
    QPointF m_ptCenter;
    int m_nSlideState = 0;
    QRectF m_rcUpZone;
    QRectF m_rcDownZone;
};
