/*
 * Draws a defect picture above its text. SetImageAndText stores a path, kept only when it names a
 * file, and the text, then schedules a repaint. paintEvent draws everything from those two fields
 * each time, loading the picture anew on every paint.
 */
#include "QDefectImgWidget.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QDefectImgWidget::QDefectImgWidget(QWidget* parent)
    : QWidget(parent)
{
}

void QDefectImgWidget::SetImageAndText(const QString& path, const QString& text)
{
    // Storing an empty path for a missing file or a folder lets paintEvent skip the load and show
    // the placeholder.
    m_strImagePath = QFileInfo(path).isFile() ? path : QString();
    m_strText = text;
    update();
}

void QDefectImgWidget::paintEvent(QPaintEvent* event)
{
    const int nWidth = width();
    const int nHeight = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath background;
    background.setFillRule(Qt::WindingFill);
    background.addRoundedRect(0, 0, nWidth, nHeight, 3, 3);
    painter.fillPath(background, QColor(40, 130, 197));

    // Worked: a widget 450 pixels high gives a 350-pixel picture area and a 100-pixel text strip.
    const int nPictureHeight = int(nHeight * 3.5 / 4.5);
    QImage image;
    painter.fillRect(0, 0, nWidth, nPictureHeight, Qt::black);
    if (!m_strImagePath.isEmpty() && image.load(m_strImagePath, "PNG")) {
        if (image.size() != QSize(nWidth, nPictureHeight))
            image = image.scaled(nWidth, nPictureHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
        painter.drawImage(std::max(0, (nWidth - image.width()) / 2), std::max(0, (nPictureHeight - image.height()) / 2),
                          image);
    } else {
        painter.save();
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, nWidth, nPictureHeight), Qt::AlignCenter, tr("no picture"));
        painter.restore();
    }
    if (!m_strText.isEmpty()) {
        painter.drawText(QRect(0, nPictureHeight, nWidth, nHeight - nPictureHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_strText);
    }
    painter.end();
    QWidget::paintEvent(event);
}
