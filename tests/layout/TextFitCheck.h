#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

// Walks a shown window and names every text its widgets cut: labels, push,
// tool and radio buttons, check boxes, every item of a combo box (each must
// fit the closed box), header sections, tabs and group box titles, and spin
// boxes squeezed below their own smallest size or with arrow buttons less
// than half a line high. A text is measured in the widget's own font against
// the room the widget's style gives it, clipped by the widget's ancestors (a
// scroll area's contents count as reachable), and the window against the
// screen's available area. A label that paints its text itself, in a font
// other than its own, is measured in the font it paints with, and a text it
// shows shortened with an ellipsis counts as cut. GUI thread only.
class TextFitCheck
{
public:
    // The font a label paints its text with when that is not its own font;
    // none for a label that leaves its painting to QLabel.
    using PaintedFont = std::function<std::optional<QFont>(const QLabel&)>;

    explicit TextFitCheck(const QRect& availableScreen, PaintedFont paintedFont = {});

    // One line per cut text: where, which text, how much room it needs and
    // how much it has. Empty when everything fits.
    QStringList CutTexts(const QWidget& window) const;

private:
    QRect m_screen;
    PaintedFont m_paintedFont;
};
