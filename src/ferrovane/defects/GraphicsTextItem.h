#pragma once

#include <QFont>
#include <QGraphicsSimpleTextItem>

// Free text on a defect picture, in the style's colour and font. The text
// is typed in a text dialog, when the item is made with the text tool and
// again on a double click; only OK applies what was typed. Like every
// marking it moves only once selected.
class GraphicsTextItem : public QGraphicsSimpleTextItem
{
public:
    enum { Type = 5 };

    // With `showDialog` the operator types the text at once, starting from
    // the style's font; otherwise the item shows `text` in that font.
    GraphicsTextItem(const QPointF& position, const QString& text, bool showDialog, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // Lets the operator edit the text in a dialog starting at `font`. On OK
    // with some text the item takes the text, that font and the style's
    // current colour, and the font becomes the style's for the next text.
    // Any other close leaves the item as it was.
    void showTextDialog(const QFont& font);
    // Whether a text dialog of the item was ever closed with OK.
    bool isAccepted() const { return m_bAccepted; }

protected:
    bool sceneEvent(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void takeStyleColour();

    bool m_bAccepted = false;
};
