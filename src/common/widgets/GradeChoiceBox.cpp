/*
 * Fills a combo box with grade texts broken into lines of at most LineWidth characters. It then
 * sets the box's minimum height to fit the item with the most lines and its width to fit the
 * widest line.
 */
#include "widgets/GradeChoiceBox.h"

#include "widgets/FitComboBoxToItems.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
constexpr int kBoxMargin = 10; // px around the lines of the chosen grade

bool HasChineseCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}
} // namespace

void GradeChoiceBox::Fill(QComboBox* box, const QStringList& grades)
{
    // The toolkit's own item drawing keeps the lines of a grade apart in the
    // popup and sizes each entry to them.
    if (!qobject_cast<QStyledItemDelegate*>(box->itemDelegate()))
        box->setItemDelegate(new QStyledItemDelegate(box));
    box->clear();
    int nLines = 1;
    for (const QString& grade : grades) {
        const QString shown = BreakIntoLines(grade, LineWidth);
        box->addItem(shown);
        nLines = std::max(nLines, int(shown.count(QLatin1Char('\n'))) + 1);
    }
    // For example, three lines at a line spacing of 17 px give 3 × 17 + 10 = 61 px.
    box->setMinimumHeight(nLines * box->fontMetrics().lineSpacing() + kBoxMargin);
    FitComboBoxToItems(box);
}

QString GradeChoiceBox::BreakIntoLines(const QString& text, int width)
{
    if (width <= 0)
        return text;
    // Text with Han characters is cut at exactly `width` characters; other text breaks at a space
    // so that words stay whole.
    const bool bCutAnywhere = HasChineseCharacters(text);
    const QChar space(QLatin1Char(' '));
    QStringList lines;
    int at = 0;
    while (text.size() - at > width) {
        int length = width;
        int next = at + width;
        if (!bCutAnywhere) {
            // A space right at the limit is used; otherwise the last space before it.
            const int breakAt =
                text.at(at + width) == space ? at + width : int(text.lastIndexOf(space, at + width - 1));
            // With no space after the line start, the word is cut at `width`. For "ab cd ef" with
            // width 4, the loop gives "ab", then "cd", and the remainder is "ef".
            if (breakAt > at) {
                length = breakAt - at;
                // The space at the break is dropped, and the next line starts after it.
                next = breakAt + 1;
            }
        }
        lines << text.mid(at, length);
        at = next;
    }
    // Adds the remainder; an empty text still yields one empty line.
    if (at < text.size() || lines.isEmpty())
        lines << text.mid(at);
    return lines.join(QLatin1Char('\n'));
}
