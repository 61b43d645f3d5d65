/*
 * Each paint compares the wanted text, size, pixel ratio, alignment and text colour with those
 * last drawn, and redraws the outline, rim and fill into a transparent image only on a difference
 * or a new style.
 */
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
    m_bStyleChanged = true;
    update();
}

QOutlineLabel::Drawn QOutlineLabel::Wanted() const
{
    // The rim is the colour a painter on the label starts with.
    return {text(), size(), devicePixelRatioF(), alignment(), palette().color(foregroundRole())};
}

const QImage& QOutlineLabel::OutlineImage()
{
    const Drawn wanted = Wanted();
    if (m_bStyleChanged || !(wanted == m_drawn))
        DrawOutline(wanted);
    return m_imgOutline;
}

void QOutlineLabel::paintEvent(QPaintEvent*)
{
    const QImage& outline = OutlineImage();
    if (outline.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), outline);
}

void QOutlineLabel::DrawOutline(const Drawn& wanted)
{
    // Recorded even when nothing is drawn, so an empty label is not drawn again on each paint.
    m_drawn = wanted;
    m_bStyleChanged = false;
    m_imgOutline = QImage();
    if (wanted.size.isEmpty() || wanted.text.isEmpty())
        return;
    // Sized in device pixels: a 200×20 label at ratio 2 gets 400×40, which is painted at the
    // label's logical size.
    m_imgOutline = QImage(wanted.size * wanted.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_imgOutline.setDevicePixelRatio(wanted.pixelRatio);
    m_imgOutline.fill(Qt::transparent);

    QPainter painter(&m_imgOutline);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = m_style.subtitleFont;
    // Half the label's height: a 20-pixel label gets 10-pixel text; never below 1.
    font.setPixelSize(qMax(1, wanted.size.height() / 2));
    painter.setFont(font);

    const int w = wanted.size.width() - 1;
    const int h = wanted.size.height() - 1;
    const int textWidth = QFontMetrics(font).horizontalAdvance(wanted.text);
    int x = 0;
    // Right-aligned text ends at w; centred text uses the full width, so 200 wide with 80 of text
    // gives x 60.
    if (wanted.alignment & Qt::AlignRight)
        x = w - textWidth;
    else if (wanted.alignment & Qt::AlignHCenter)
        x = (w + 1 - textWidth) / 2;
    // For a height of 20, h is 19 and the baseline 12.
    const int baseline = h / 2 + 3;

    QPainterPath path;
    path.addText(x, baseline, font, wanted.text);
    painter.strokePath(path, QPen(m_style.subtitleBorderClr, kOutlineWidth));
    // A thin rim of the label's text colour between the outline and the fill.
    painter.setPen(wanted.rim);
    painter.drawPath(path);
    // Filled last, over the inner half of the rim.
    painter.fillPath(path, QBrush(m_style.subtitleForeClr));
}
