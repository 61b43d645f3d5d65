/*
 * Draws a caption set into a horizontal grey groove. A transparent buffer, a pixmap or an image
 * depending on m_bPreferImage, is rebuilt at the widget's size on construction and on each resize,
 * and is painted first. DrawHorizontalLine then lays the band pieces and the caption over it in
 * the painter's font. Every setter except setPreferImage stores its value and schedules a repaint.
 */
#include "widgets/QTextSplitter.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

QTextSplitter::QTextSplitter(const QString& text, LineShape shape, QWidget* parent)
    : QWidget(parent)
    , m_strCaption(text)
    , m_eLineShape(shape)
{
    ResetBuffer();
}

QTextSplitter::~QTextSplitter() = default;

void QTextSplitter::setText(QString strText)
{
    m_strCaption = strText;
    update();
}

void QTextSplitter::setLineShape(QTextSplitter::LineShape shape)
{
    m_eLineShape = shape;
    update();
}

void QTextSplitter::setTextLocation(QTextSplitter::TextLocation textLocation)
{
    m_eTextLocation = textLocation;
    update();
}

void QTextSplitter::setLineWidth(int lineWidth)
{
    m_nLineWidth = lineWidth;
    update();
}

void QTextSplitter::setPreferImage(bool pi)
{
    m_bPreferImage = pi;
}

void QTextSplitter::ResetBuffer()
{
    // Both kinds are cleared to transparent, so an untouched buffer lets the parent show through.
    if (m_bPreferImage) {
        m_imgBuffer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_imgBuffer.fill(Qt::transparent);
    } else {
        m_pixBuffer = QPixmap(size());
        m_pixBuffer.fill(Qt::transparent);
    }
}

void QTextSplitter::resizeEvent(QResizeEvent*)
{
    ResetBuffer();
    update();
}

void QTextSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_bPreferImage)
        painter.drawImage(0, 0, m_imgBuffer);
    else
        painter.drawPixmap(0, 0, m_pixBuffer);
    if (m_eLineShape == HorizontalLine)
        DrawHorizontalLine(painter);
}

void QTextSplitter::DrawHorizontalLine(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    // A fiftieth of the width is kept at each end and on each side of the caption, so w = 500
    // gives 10 px.
    const int margin = w / 50;
    const QFontMetrics metrics = painter.fontMetrics();
    // An empty caption measures 0 × 0. Centred, the two band pieces then close up to a gap of two
    // margins in the middle.
    const int tw = m_strCaption.isEmpty() ? 0 : metrics.horizontalAdvance(m_strCaption);
    const int th = m_strCaption.isEmpty() ? 0 : metrics.height();
    const int lineMiddle = (h - m_nLineWidth) / 2;
    // With h = 30 and a line width of 4, lineMiddle is 13 and the band covers rows 11 to 14.
    const int bandTop = lineMiddle - m_nLineWidth / 2;

    // A groove: nearly opaque light grey at the middle, fading out upwards.
    const QPoint centre(w / 2, h / 2);
    QLinearGradient gradient(centre, centre - QPoint(0, m_nLineWidth / 2));
    gradient.setColorAt(0, QColor(248, 248, 248, 248));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    gradient.setSpread(QGradient::PadSpread);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);

    int captionX = 0;
    // For w = 500, margin 10 and a 100 px caption: centred gives bands 10..189 and 310..489 around
    // the caption at 200. Left gives the caption at 10 and a band from 120 to 489. Right gives the
    // caption at 390 and a band from 10 to 379.
    switch (m_eTextLocation) {
    case TextLeft:
        captionX = margin;
        painter.drawRect(QRect(tw + 2 * margin, bandTop, w - margin - (tw + 2 * margin), m_nLineWidth));
        break;
    case TextRight:
        captionX = w - margin - tw;
        painter.drawRect(QRect(margin, bandTop, w - tw - 3 * margin, m_nLineWidth));
        break;
    default: {
        captionX = (w - tw) / 2;
        painter.drawRect(QRect(margin, bandTop, (w - tw) / 2 - 2 * margin, m_nLineWidth));
        const int rightStart = (w + tw) / 2 + margin;
        painter.drawRect(QRect(rightStart, bandTop, w - margin - rightStart, m_nLineWidth));
        break;
    }
    }

    if (!m_strCaption.isEmpty()) {
        painter.setPen(Qt::black);
        // The box is the caption width plus two margins wide. It starts at the caption's top-left,
        // so the text sits vertically centred on the widget.
        painter.drawText(QRect(captionX, (h - th) / 2, tw + 2 * margin, h), Qt::AlignLeft | Qt::AlignTop, m_strCaption);
    }
}
