#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QcItem;
class QcBackgroundItem;
class QcGlassItem;
class QcLabelItem;
class QcArcItem;
class QcColorBand;
class QcDegreesItem;
class QcValuesItem;
class QcNeedleItem;
class QcAttitudeMeter;

// A round dial made of items drawn in list order, with a vertical tilt scale
// from -90 to +90 degrees drawn over them. The items are children of the
// widget; removing one from the list does not delete it.
class QcGaugeWidget : public QWidget
{
    Q_OBJECT

public:
    // Where the tilt scale and its indicator lie in a widget of a given
    // size.
    struct TiltScale
    {
        int x;
        int top;
        int bottom;
        int indicatorY;
        QString text;
    };
    static TiltScale TiltScaleFor(const QSize& size, int tiltValue);

    explicit QcGaugeWidget(QWidget* parent = nullptr);

    QcBackgroundItem* AddBackground(float position);
    QcGlassItem* AddGlass(float position);
    QcLabelItem* AddLabel(float position);
    QcArcItem* AddArc(float position);
    QcColorBand* AddColorBand(float position);
    QcDegreesItem* AddDegrees(float position);
    QcValuesItem* AddValues(float position);
    QcNeedleItem* AddNeedle(float position);
    QcAttitudeMeter* AddAttitudeMeter(float position);
    void AddItem(QcItem* item, float position);
    void RemoveItem(QcItem* item);
    QList<QcItem*> Items() const { return m_items; }

    // The tilt in degrees plus 90 (0..180). Does not repaint.
    void SetTiltValue(int value) { m_nTiltValue = value; }
    int TiltValue() const { return m_nTiltValue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class Item> Item* AddNew(float position)
    {
        auto* item = new Item(this);
        AddItem(item, position);
        return item;
    }
    void DrawTiltScale(QPainter& painter);

    QList<QcItem*> m_items;
    int m_nTiltValue = 0;
};
