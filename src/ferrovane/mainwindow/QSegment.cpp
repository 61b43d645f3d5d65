/*
 * Keeps a row of text segments and at most one current index, draws them as equal columns inside a
 * frame, and maps left clicks back to segments. Painting is what sets each segment's hit
 * rectangle, so segments added since the last paint take no clicks until the widget is painted
 * again. Mouse moves, enter and leave only repaint. Every selection change goes through
 * setCurrentIndex or addItems, which keep the selected flags and m_nCurrentIndex in step; only
 * setCurrentIndex with notify emits currentChanged.
 */
#include "QSegment.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRectF>

namespace {
constexpr int kMargin = 2;
constexpr int kSelectedPointSize = 20;
constexpr int kNormalPointSize = 16;

QRect roundedRect(const QRectF& rect)
{
    return QRect(qRound(rect.left()), qRound(rect.top()), qRound(rect.width()), qRound(rect.height()));
}
} // namespace

QSegment::QSegment(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

int QSegment::addItems(const QStringList& texts, int current)
{
    // `current` counts within the new texts: with 3 segments already present and current 1,
    // segment 4 becomes current.
    const int first = count();
    for (const QString& text : texts)
        m_segments.push_back(SegmentItem {text, false, QRect()});
    // A current outside the new texts leaves the old selection as it is, and no signal is emitted
    // either way.
    if (current >= 0 && current < texts.size()) {
        if (m_nCurrentIndex >= 0)
            m_segments[static_cast<size_t>(m_nCurrentIndex)].selected = false;
        m_nCurrentIndex = first + current;
        m_segments[static_cast<size_t>(m_nCurrentIndex)].selected = true;
    }
    update();
    // For an empty texts list this is the last existing segment's index, or -1 when there are
    // none.
    return count() - 1;
}

void QSegment::setCurrentIndex(int index, bool notify)
{
    // Out-of-range indices and the current index itself are ignored, so a second click on the
    // current segment emits nothing.
    if (index < 0 || index >= count() || index == m_nCurrentIndex)
        return;
    if (m_nCurrentIndex >= 0)
        m_segments[static_cast<size_t>(m_nCurrentIndex)].selected = false;
    m_segments[static_cast<size_t>(index)].selected = true;
    m_nCurrentIndex = index;
    update();
    if (notify)
        emit currentChanged(index);
}

void QSegment::setCurrentText(const QString& text)
{
    for (int i = 0; i < count(); ++i) {
        if (m_segments[static_cast<size_t>(i)].text == text) {
            // The first segment with that text wins and no signal is sent; a text that matches
            // none leaves the selection unchanged.
            setCurrentIndex(i, false);
            return;
        }
    }
}

void QSegment::setColor(const QColor& colour)
{
    m_clrCurrent = colour;
    m_clrNormal = colour;
    update();
}

void QSegment::setLineWidth(int width)
{
    m_nLineWidth = width;
    update();
}

void QSegment::setEnabled(bool on)
{
    // m_clrNormal keeps the colour given last to setColor, so turning back on restores it.
    m_clrCurrent = on ? m_clrNormal : m_clrDisabled;
    update();
    QWidget::setEnabled(on);
}

void QSegment::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->localPos().toPoint();
    for (int i = 0; i < count(); ++i) {
        // Edges belong to the segment, so a press on a separator picks the
        // segment on its left.
        const QRect& hit = m_segments[static_cast<size_t>(i)].hitRect;
        // The bounds run to left + width, one pixel past QRect::right(); with segments 100 wide
        // starting at 2, x = 102 matches segment 0 first, since the loop tries it before segment
        // 1.
        if (!hit.isEmpty() && point.x() >= hit.left() && point.x() <= hit.left() + hit.width() &&
            point.y() >= hit.top() && point.y() <= hit.top() + hit.height()) {
            setCurrentIndex(i, true);
            return;
        }
    }
}

void QSegment::mouseMoveEvent(QMouseEvent* /*event*/)
{
    update();
}

void QSegment::enterEvent(QEvent* /*event*/)
{
    update();
}

void QSegment::leaveEvent(QEvent* /*event*/)
{
    update();
}

void QSegment::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The inner area leaves a 2-pixel margin on each side: a 200 by 40 widget gives 196 by 36.
    const qreal innerWidth = width() - 2 * kMargin;
    const qreal innerHeight = height() - 2 * kMargin;
    painter.setPen(QPen(m_clrCurrent, m_nLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin);
    if (m_segments.empty())
        return;

    // A translation may name another family for the segment texts.
    const QString family = tr("黑体");
    // Widths stay fractional: 196 over 3 segments gives about 65.33 each, so separators fall
    // between pixels and hit rectangles are rounded.
    const qreal segmentWidth = innerWidth / count();
    qreal x = kMargin;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        SegmentItem& segment = m_segments[i];
        const QRectF rect(x, kMargin, segmentWidth, innerHeight);
        QFont font(family);
        font.setWeight(QFont::Bold);
        if (segment.selected) {
            painter.setPen(QPen(m_clrCurrent, 1));
            painter.setBrush(m_clrCurrent);
            painter.drawRect(rect);
            font.setPointSize(kSelectedPointSize);
            painter.setPen(Qt::white);
        } else {
            font.setPointSize(kNormalPointSize);
            painter.setPen(m_clrCurrent);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setFont(font);
        painter.drawText(rect, Qt::AlignCenter, segment.text);

        // No separator after the last segment; the frame drawn above closes the row.
        if (i + 1 < m_segments.size()) {
            painter.setPen(QPen(m_clrCurrent, m_nLineWidth));
            painter.drawLine(QPointF(x + segmentWidth, kMargin), QPointF(x + segmentWidth, kMargin + innerHeight));
        }
        // Hit rectangles follow a resize only once the widget has been painted at the new size.
        segment.hitRect = roundedRect(rect);
        x += segmentWidth;
    }
}
