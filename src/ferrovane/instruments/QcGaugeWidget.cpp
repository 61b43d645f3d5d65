/*
 * Holds the dial's items in a list and paints them in list order with antialiasing, then draws the
 * tilt scale on top. The Add methods create an item parented to the widget and hand it to AddItem.
 * TiltScaleFor computes the scale's placement from the size alone, so it can be checked without
 * painting.
 */
#include "QcGaugeWidget.h"

#include "GaugeText.h"
#include "QcArcItem.h"
#include "QcAttitudeMeter.h"
#include "QcBackgroundItem.h"
#include "QcColorBand.h"
#include "QcDegreesItem.h"
#include "QcGlassItem.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "QcValuesItem.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

QcGaugeWidget::QcGaugeWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(100, 100);
}

QcBackgroundItem* QcGaugeWidget::AddBackground(float position)
{
    return AddNew<QcBackgroundItem>(position);
}

QcGlassItem* QcGaugeWidget::AddGlass(float position)
{
    return AddNew<QcGlassItem>(position);
}

QcLabelItem* QcGaugeWidget::AddLabel(float position)
{
    return AddNew<QcLabelItem>(position);
}

QcArcItem* QcGaugeWidget::AddArc(float position)
{
    return AddNew<QcArcItem>(position);
}

QcColorBand* QcGaugeWidget::AddColorBand(float position)
{
    return AddNew<QcColorBand>(position);
}

QcDegreesItem* QcGaugeWidget::AddDegrees(float position)
{
    return AddNew<QcDegreesItem>(position);
}

QcValuesItem* QcGaugeWidget::AddValues(float position)
{
    return AddNew<QcValuesItem>(position);
}

QcNeedleItem* QcGaugeWidget::AddNeedle(float position)
{
    return AddNew<QcNeedleItem>(position);
}

QcAttitudeMeter* QcGaugeWidget::AddAttitudeMeter(float position)
{
    return AddNew<QcAttitudeMeter>(position);
}

void QcGaugeWidget::AddItem(QcItem* item, float position)
{
    // Parenting makes the widget delete the item. Setting m_parentWidget directly ties Update and
    // ResetRect to this widget, even for an item made with another parent. An item added twice is
    // drawn twice.
    item->setParent(this);
    item->m_parentWidget = this;
    item->SetPosition(position);
    m_items.append(item);
}

void QcGaugeWidget::RemoveItem(QcItem* item)
{
    // Removes every occurrence; the item stays a child and is deleted with the widget.
    m_items.removeAll(item);
}

void QcGaugeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (QcItem* item : qAsConst(m_items))
        item->Draw(&painter);
    DrawTiltScale(painter);
}

QcGaugeWidget::TiltScale QcGaugeWidget::TiltScaleFor(const QSize& size, int tiltValue)
{
    const int w = size.width();
    const int h = size.height();
    // For a 200 by 160 widget: r is 80, diameter 160, length 140, left 99 - 79 = 20, x 100, top 79
    // - 69 = 10 and bottom 149.
    const double r = std::min(w, h) * 0.5;
    const int diameter = int(2 * r);
    const int length = int(2 * r - 20);
    const int left = (w - 1) / 2 - (diameter - 1) / 2;
    TiltScale scale;
    scale.x = left + diameter / 2;
    scale.top = (h - 1) / 2 - (length - 1) / 2;
    scale.bottom = scale.top + length - 1;
    // Uses integer arithmetic: a tilt value of 90 gives 149 - 70 = 79 and the text 0°. A value of
    // 0 gives the bottom, and 180 gives one pixel above the top.
    scale.indicatorY = scale.bottom - length * tiltValue / 180;
    scale.text = QStringLiteral("%1°").arg(tiltValue - 90);
    return scale;
}

void QcGaugeWidget::DrawTiltScale(QPainter& painter)
{
    const TiltScale scale = TiltScaleFor(size(), m_nTiltValue);
    const int x = scale.x;
    const int length = scale.bottom - scale.top + 1;
    // Three ticks run in from each end a sixth of the length apart (23 pixels for a length of
    // 140), plus a longer tick at the middle.
    const int step = length / 6;
    const int middle = (scale.top + scale.bottom) / 2;

    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(x, scale.top, x, scale.bottom);
    for (int k = 0; k < 3; ++k) {
        painter.drawLine(x - 4, scale.top + k * step, x + 4, scale.top + k * step);
        painter.drawLine(x - 4, scale.bottom - k * step, x + 4, scale.bottom - k * step);
    }
    painter.drawLine(x - 8, middle, x + 8, middle);

    painter.setPen(QPen(Qt::green, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(x - 8, scale.indicatorY, x + 8, scale.indicatorY);

    const double r = std::min(width(), height()) * 0.5;
    painter.setFont(GaugeText::DialFont(int(r / 10)));
    const int textHeight = painter.fontMetrics().height();
    // A baseline half a text height below the middle roughly centres the text on the middle tick.
    painter.drawText(QPoint(x + 11, middle + textHeight / 2), scale.text);
}
