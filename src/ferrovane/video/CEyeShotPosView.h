#pragma once

#include <QColor>
#include <QLine>
#include <QRectF>
#include <QString>
#include <QWidget>

// A round indicator of a position on a vertical scale: the circle stands for
// the range, a tick moves down its vertical diameter with the position, a
// label gives the distance from the top in millimetres and an arc centred on
// twelve o'clock grows with it. The video panel shows the laser length
// reading in the pipe's cross-section with it.
class CEyeShotPosView : public QWidget
{
    Q_OBJECT

public:
    // What one paint draws for the current position, in widget coordinates.
    struct Marks
    {
        QLine tick;
        QString label;
        QRectF labelRect;
        Qt::Alignment labelAlignment;
        QRectF arcRect;
        // Sixteenths of a degree, counter-clockwise from three o'clock.
        int arcStart = 0;
        int arcSpan = 0;
    };

    explicit CEyeShotPosView(QWidget* parent = nullptr);

    // A range of 0 or less keeps the one shown; a position beyond the range
    // sits on the rim. Changes of 0.01 or less are not repainted.
    void SetPos(float x, float y, float range);

    double PosX() const { return m_dPosX; }
    double PosY() const { return m_dPosY; }
    float Range() const { return m_fRange; }
    Marks CurrentMarks() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateLayout();

    double m_dPosX = 0;
    double m_dPosY = 0;
    float m_fRange = 3000.0f;
    QRectF m_rcDraw;
    QColor m_colorFill {128, 128, 128, 64};
    QColor m_colorLine {255, 255, 255, 200};
};
