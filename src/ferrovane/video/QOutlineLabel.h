#pragma once

#include "records/SubtitleStyle.h"

#include <QImage>
#include <QLabel>

// A label that paints its text as a filled outline, so that an information
// row stays readable on any picture beneath it. The text's size follows the
// label's height; only the alignment flags place it, never the layout
// direction.
//
// The outline is drawn once into a cached image and the paints in between
// copy that image: the label sits over the live picture and is repainted
// with every picture, while its text changes about once a second. The cache
// is drawn again when the text, the size, the alignment, the style or the
// text colour changes. GUI thread only.
class QOutlineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QOutlineLabel(QWidget* parent = nullptr);

    void SetSubtitleStyle(const SubtitleStyle& style);
    // The outline as the next paint shows it, drawn first if it is out of
    // date.
    const QImage& OutlineImage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the cached image was drawn for.
    struct Drawn
    {
        QString text;
        QSize size;
        qreal pixelRatio = 0;
        Qt::Alignment alignment;
        QColor rim;
        bool operator==(const Drawn& other) const
        {
            return text == other.text && size == other.size && pixelRatio == other.pixelRatio &&
                   alignment == other.alignment && rim == other.rim;
        }
    };

    Drawn Wanted() const;
    void DrawOutline(const Drawn& wanted);

    SubtitleStyle m_style;
    Drawn m_drawn;
    bool m_bStyleChanged = true;
    QImage m_imgOutline;
};
