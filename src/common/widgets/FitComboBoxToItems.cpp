#include "widgets/FitComboBoxToItems.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
// The styles draw the chosen text up to four pixels inside the edit field on
// each side.
constexpr int kTextInset = 8;
// Room the styles keep between an item's icon and its text.
constexpr int kIconGap = 4;
} // namespace

void FitComboBoxToItems(QComboBox* combo)
{
    if (!combo)
        return;
    // The style sheet's padding and drop-down width count only once polished.
    combo->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    option.rect.setWidth(qMax(option.rect.width(), 200));
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int chrome = option.rect.width() - field.width();

    int widest = 0;
    const QFontMetrics metrics = combo->fontMetrics();
    for (int i = 0; i < combo->count(); ++i) {
        // An item over several lines needs its widest line.
        int width = 0;
        for (const QString& line : combo->itemText(i).split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line));
        if (!combo->itemIcon(i).isNull())
            width += combo->iconSize().width() + kIconGap;
        widest = qMax(widest, width);
    }
    combo->setMinimumWidth(widest + chrome + kTextInset);
}
