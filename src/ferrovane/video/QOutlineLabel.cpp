#include "QOutlineLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kOutlineWidth = 3;
} // namespace

QOutlineLabel::QOutlineLabel(QWidget* parent)
    : QLabel(parent)
{
}

void QOutlineLabel::SetSubtitleStyle(const SubtitleStyle& style)
{
    m_style = style;
    update();
}

void QOutlineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = m_style.subtitleFont;
    font.setPixelSize(qMax(1, height() / 2));
    painter.setFont(font);

    const int w = width() - 1;
    const int h = height() - 1;
    const int textWidth = QFontMetrics(font).horizontalAdvance(text());
    int x = 0;
    if (alignment() & Qt::AlignRight)
        x = w - textWidth;
    else if (alignment() & Qt::AlignHCenter)
        x = (w + 1 - textWidth) / 2;
    const int baseline = h / 2 + 3;

    QPainterPath path;
    path.addText(x, baseline, font, text());
    painter.strokePath(path, QPen(m_style.subtitleBorderClr, kOutlineWidth));
    // The painter's own pen is the label's text colour: a thin rim between
    // the outline and the fill.
    painter.drawPath(path);
    painter.fillPath(path, QBrush(m_style.subtitleForeClr));
}
