#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVector>

class QBoxLayout;
class QOutlineLabel;

// One information row the video panel paints over the picture: its outline
// labels, left to right, in a row layout. A label paints its text in the
// overlay style's font at half its height, not in its widget font, so the
// layout alone would size it for a text it never paints. The row gives each
// label the font it paints with, so that the layout makes room for the
// painted text, and only when the row's width cannot hold every text whole
// does it shorten the longest ones with a visible ellipsis, sharing the
// width out so that the short ones stay whole. The row fits itself again
// when its texts, the style, its width or a label's height change. A hidden
// row keeps its texts whole until it shows. GUI thread only.
class PaintedInfoRow : public QObject
{
public:
    // The labels must be in `row`, whose widget the row watches.
    PaintedInfoRow(QBoxLayout& row, const QVector<QOutlineLabel*>& labels, QObject* parent);

    void SetStyleFont(const QFont& font);
    // The whole text of a label of this row; the label shows it, or as much
    // of it as the row has room for.
    void SetText(QOutlineLabel* label, const QString& text);
    void Clear();

    // The font an outline label of `height` paints its text with.
    static QFont PaintedFont(const QFont& styleFont, int height);
    // Shares `width` out among texts that need `needs`: each gets what it
    // needs when all fit; otherwise the smaller needs stay whole and the
    // rest split what is left evenly.
    static QVector<int> ShareWidth(const QVector<int>& needs, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    // The row's width between its margins and spacings, for the labels that
    // show.
    int AvailableWidth(int shownLabels) const;

    QBoxLayout& m_row;
    QWidget* m_container;
    QVector<QOutlineLabel*> m_labels;
    QStringList m_texts;
    QFont m_styleFont;
    bool m_bFitting = false;
};
