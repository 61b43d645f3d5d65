#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Walks a shown window and names every text its widgets cut: labels, push,
// tool and radio buttons, check boxes, every item of a combo box (each must
// fit the closed box), header sections, tabs and group box titles, and spin
// boxes squeezed below their own smallest size or with arrow buttons less
// than half a line high. A text is measured in the widget's own font against
// the room the widget's style gives it, clipped by the widget's ancestors (a
// scroll area's contents count as reachable), and the window against the
// screen's available area. GUI thread only.
class TextFitCheck
{
public:
    explicit TextFitCheck(const QRect& availableScreen);

    // One line per cut text: where, which text, how much room it needs and
    // how much it has. Empty when everything fits.
    QStringList CutTexts(const QWidget& window) const;

private:
    QRect m_screen;
};
