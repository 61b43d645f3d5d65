#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;
class QTimer;

// The on/off switch of both programs: a track with a knob that slides to the
// other end on a click, a short text for each state, or one of two pictures.
// The report program draws gradients, grey when disabled and optional tick
// and cross marks; the acquisition program draws flat colours with its texts
// in fixed halves (chosen by the program profile at construction).
class QSwitchButton : public QWidget
{
    Q_OBJECT

public:
    enum ButtonStyle {
        SwitchBlock = 0, // rounded track, rounded knob half the width
        SwitchInsetKnob = 1, // capsule track, round knob inside it
        SwitchOuterKnob = 2, // inset track, round knob standing out over it
        SwitchPicture = 3 // one of two pictures, no track or knob
    };
    Q_ENUM(ButtonStyle)

    explicit QSwitchButton(QWidget* parent = nullptr);
    ~QSwitchButton() override;

    bool isChecked() const { return m_bChecked; }

signals:
    void checkedChanged(bool checked);

public slots:
    void updateValue();
    void setChecked(bool checked);
    void setButtonStyle(QSwitchButton::ButtonStyle buttonStyle);
    void setBgColor(QColor bgColorOff, QColor bgColorOn);
    void setSliderColor(QColor sliderColorOff, QColor sliderColorOn);
    void setTextColor(QColor textColorOff, QColor textColorOn);
    void setText(QString textOff, QString textOn);
    void setImage(QString imageOff, QString imageOn);
    void setSpace(int space);
    void setRectRadius(int rectRadius);
    void setTickCrossFlag(bool bFlag);
    void setOnlyRead(bool bOnlyRead);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int SlideStep() const;
    // The knob's offset at the end of the given state; pictures have no knob
    // and keep the current offset.
    int EndPosition(bool checked, int current) const;
    QColor TrackColor() const;
    QColor KnobColor() const;
    QRect KnobRect() const;
    void DrawTrack(QPainter& painter) const;
    void DrawKnob(QPainter& painter) const;
    void DrawTickCross(QPainter& painter, const QRect& knob) const;
    void DrawText(QPainter& painter) const;
    void DrawPicture(QPainter& painter) const;

    bool m_bChecked = false;
    ButtonStyle m_eButtonStyle = SwitchBlock;
    QColor m_bgColorOff {225, 225, 225};
    QColor m_bgColorOn {250, 250, 250};
    QColor m_sliderColorOff {100, 100, 100};
    QColor m_sliderColorOn {100, 184, 255};
    QColor m_textColorOff {255, 255, 255};
    QColor m_textColorOn {10, 10, 10};
    QString m_strTextOff;
    QString m_strTextOn;
    QString m_strImageOff;
    QString m_strImageOn;
    int m_nSpace = 2;
    int m_nRectRadius = 5;
    int m_nSlideStep = 0;
    int m_nKnobPos = 0;
    int m_nKnobTarget = 0;
    QTimer* m_pSlideTimer = nullptr;
    bool m_bTickCross = false;
    bool m_bReadOnly = false;
    // The acquisition program's look: flat fills, texts in fixed halves.
    bool m_bFlatLook = false;
};
