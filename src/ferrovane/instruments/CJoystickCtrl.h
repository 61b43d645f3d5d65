#pragma once

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTime>
#include <QWidget>

// An on-screen joystick worked with the mouse: a round knob dragged inside a
// circle gives a direction code, 0 at rest, 1 up, 2 down, 3 left, 4 right
// and, in eight-way mode, 5 to 8 for up-left, up-right, down-left and
// down-right. Four areas on the rim light up for codes 1 to 4 and show a tip
// on hover. A double press on the knob emits DoubleClick or, in clutch mode,
// engages and disengages the control; disengaged, it gives no direction.
//
// Signals carry no arguments: the slot asks the sender for its code.
class CJoystickCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CJoystickCtrl(QWidget* parent = nullptr);

    int GetRunningState() const { return m_nRunningState; }
    // Sets the code from outside without a signal; 0 also disengages the
    // clutch.
    void SetRunningState(int code);
    // Sets the code as a drag would, with the signal.
    void NotifyRunningState(int code);
    void SetTipText(const QString& forward, const QString& back, const QString& left, const QString& right);
    // A change of mode stops the control (code 0) and signals it.
    void SetClutchEnabled(bool enabled);
    // 4 or 8.
    void SetDirectionMode(int mode);
    // Draw the rim areas as icon-font glyphs instead of chevrons.
    void SetDrawGlyphs(bool draw);
    void SetArrowGlyphs(QChar forward, QChar back, QChar left, QChar right);
    // side 1 puts the glyph beside the lower left of the circle, 2 beside
    // the lower right; U+E000 draws none.
    void SetCornerGlyph(QChar glyph, int side);
    void SetBackgroundColor(const QColor& color);

signals:
    void DoubleClick();
    void RunningStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Swallowed: double clicks are recognised from press timing alone.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum AreaKey { kForward = 1, kBack = 2, kLeft = 3, kRight = 4 };

    void UpdateLayout();
    int GetDirection() const;
    QPointF ClampToCircle(const QPointF& point) const;
    void UpdateRunningState();
    void OnKnobDoubleClick(const QPoint& point);
    void ShowTip(const QPoint& point);
    void DrawArrows(QPainter& painter);
    void DrawArrowGlyphs(QPainter& painter);
    void DrawCornerGlyph(QPainter& painter);
    void UpdateKnobPixmap();
    // Stores a new code and signals it; 0, 1 and 2 are remembered as the
    // axial code the clutch returns to.
    void ChangeRunningState(int code);

    QMap<int, QString> m_mapTipText;
    bool m_bClickArmed = false;
    QTime m_timeLastPress;
    QRect m_rcCircle;
    QRectF m_rcKnobHome;
    QPointF m_ptKnob;
    double m_dKnobRadius = 50;
    QPixmap m_pixKnob;
    bool m_bPressed = false;
    QPointF m_ptCenter;
    int m_nRunningState = 0;
    int m_nLastAxialState = 0;
    QRectF m_rcArea[4];
    bool m_bEnableClutch = true;
    bool m_bClutchEngaged = false;
    bool m_bDrawGlyphs = false;
    int m_nDirectionMode = 4;
    QColor m_colorBackground {104, 104, 104, 191};
    QChar m_chArrowGlyph[4] {QChar(0xEACD), QChar(0xEA03), QChar(0xE612), QChar(0xE613)};
    QChar m_chCornerGlyph {0xE000};
    int m_nCornerGlyphSide = 1;
};
