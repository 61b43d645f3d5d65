/*
 * Measures every text that a shown window's widgets display against the room their style gives it,
 * and collects one line for each text that does not fit. CutTexts first checks the window's frame
 * against the screen's work area. It then passes the window, and each descendant that belongs to
 * the same top-level window, is visible to it and is not covered by another multi-document frame,
 * to a Walk. Walk picks a check by widget class and builds the needed size from font metrics or a
 * QTextDocument. Fit clips the room by what the ancestors leave visible, allows kSlack pixels, and
 * Report appends to the shared list.
 */
#include "TextFitCheck.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

namespace {

// Pixels a text may reach past its room: advance widths and line heights
// hold bearings and leading that show no ink.
constexpr int kSlack = 2;
// Room the styles keep between an icon and its text.
constexpr int kIconGap = 4;

// The text as a button shows it: "&x" shows x underlined, "&&" one ampersand.
QString ShownText(const QString& text)
{
    // For example, "&Save && Exit" becomes "Save & Exit". An ampersand followed by another
    // character is dropped and that character kept. A lone ampersand at the end is kept.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// Splits the text at each newline and returns the widest line's advance, so an empty text gives 0.
int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int LinesHeight(const QFontMetrics& metrics, const QString& text)
{
    // One font height plus one line spacing per newline. For example, three lines in a font of
    // height 16 and spacing 18 need 2*18+16 = 52 pixels.
    return int(text.count(QLatin1Char('\n'))) * metrics.lineSpacing() + metrics.height();
}

// The widget as the window's object names lead to it.
QString Where(const QWidget& widget, const QWidget& window)
{
    // Climbs from the widget up to the window, leaving the window itself out, and skips empty
    // names and Qt's internal qt_ names. It prepends each name, so the result reads outermost
    // first, for example QDialog > page/okButton (QPushButton).
    QStringList names;
    for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            names.prepend(name);
    }
    return QStringLiteral("%1 > %2 (%3)")
        .arg(window.metaObject()->className(), names.join(QLatin1Char('/')), widget.metaObject()->className());
}

// The part of the widget its ancestors leave visible, in its own
// coordinates. What a scroll area holds is reachable by scrolling, so the
// clipping stops at its viewport.
QRect VisiblePart(const QWidget& widget, const QWidget& window)
{
    // Starts from the widget's whole rectangle and intersects it with each ancestor's rectangle
    // mapped into the widget's coordinates. The climb stops after clipping by the window itself,
    // or before clipping by a scroll area's viewport.
    QRect visible = widget.rect();
    for (const QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(ancestor->parentWidget());
        if (area && area->viewport() == ancestor)
            break;
        visible &= QRect(widget.mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
        if (ancestor == &window)
            break;
    }
    return visible;
}

// Frames of a multi-document area other than the active one lie under it.
bool UnderAnotherFrame(const QWidget& widget)
{
    // A frame counts as covered only when its area has an active frame and that frame is another
    // one; with no active frame, nothing counts as covered.
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        const auto* frame = qobject_cast<const QMdiSubWindow*>(w);
        if (frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() &&
            frame->mdiArea()->activeSubWindow() != frame)
            return true;
    }
    return false;
}

// Holds references to the window, the shared cut list and the painted-font rule, so it must not
// outlive the CutTexts call that makes it.
class Walk
{
public:
    Walk(const QWidget& window, QStringList& cut, const TextFitCheck::PaintedFont& paintedFont)
        : m_window(window)
        , m_cut(cut)
        , m_paintedFont(paintedFont)
    {
    }

    void Check(const QWidget& widget)
    {
        // A widget gets at most one check: the one for the first class in this order that it casts
        // to. Widgets of any other class are not checked.
        if (auto* label = qobject_cast<const QLabel*>(&widget))
            CheckLabel(*label);
        else if (auto* push = qobject_cast<const QPushButton*>(&widget))
            CheckPushButton(*push);
        else if (auto* tool = qobject_cast<const QToolButton*>(&widget))
            CheckToolButton(*tool);
        else if (auto* check = qobject_cast<const QCheckBox*>(&widget))
            CheckIndicatorButton(*check, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<const QRadioButton*>(&widget))
            CheckIndicatorButton(*radio, QStyle::SE_RadioButtonContents);
        else if (auto* combo = qobject_cast<const QComboBox*>(&widget))
            CheckComboBox(*combo);
        else if (auto* header = qobject_cast<const QHeaderView*>(&widget))
            CheckHeader(*header);
        else if (auto* tabs = qobject_cast<const QTabBar*>(&widget))
            CheckTabs(*tabs);
        else if (auto* group = qobject_cast<const QGroupBox*>(&widget))
            CheckGroupTitle(*group);
        else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
            CheckSpinBox(*spin);
    }

private:
    void Report(const QWidget& widget, const QString& text, const QSize& needed, const QSize& room)
    {
        m_cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                     .arg(Where(widget, m_window), text)
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height());
    }

    // Names the text when it needs more than the visible part of its room.
    void Fit(const QWidget& widget, const QString& text, const QSize& needed, const QRect& room)
    {
        // A text is reported when it is more than kSlack pixels wider or taller than the visible
        // room. For example, 120x20 needed in a shown room of 117x24 is reported, because 120 is
        // more than 117+2.
        const QRect shown = room & VisiblePart(widget, m_window);
        if (needed.width() > shown.width() + kSlack || needed.height() > shown.height() + kSlack)
            Report(widget, text, needed, shown.size());
    }

    void CheckLabel(const QLabel& label)
    {
        const QString text = label.text();
        // A label with no text, or one that shows a pixmap, has no text to cut.
        if (text.isEmpty() || !label.pixmap(Qt::ReturnByValue).isNull())
            return;
        // The painted font applies only when a rule was given and it returns a font. A painted
        // text ending in an ellipsis is reported as shortened, and is still measured.
        const std::optional<QFont> painted = m_paintedFont ? m_paintedFont(label) : std::nullopt;
        if (painted && text.endsWith(QChar(0x2026)))
            m_cut << QStringLiteral("%1 \"%2\" is shown shortened").arg(Where(label, m_window), text);
        const QFontMetrics metrics(painted.value_or(label.font()));
        int indent = label.indent();
        // A negative indent means QLabel's default: half the width of an x when the label has a
        // frame, and otherwise none.
        if (indent < 0)
            indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        // The margin is taken off every side, then the indent off the width only.
        QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        room.setWidth(room.width() - indent);

        // AutoText counts as rich only when Qt::mightBeRichText judges the text likely to be rich.
        const bool rich =
            label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize needed;
        if (rich) {
            // Rich text is laid out in the label's own font, not the painted one, with no document
            // margin. With word wrap it is wrapped at the room's width; the needed width is the
            // document's idealWidth.
            QTextDocument document;
            document.setDefaultFont(label.font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label.wordWrap())
                document.setTextWidth(room.width());
            needed = QSize(int(document.idealWidth()), int(document.size().height()));
        } else if (label.wordWrap()) {
            // The measuring box is 100000 pixels high, so only the room's width limits where the
            // lines break.
            needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).size();
        } else {
            needed = QSize(WidestLine(metrics, text), LinesHeight(metrics, text));
        }
        Fit(label, text, needed, room);
    }

    void CheckPushButton(const QPushButton& button)
    {
        // The option carries the flat, menu, default and auto-default features so the style
        // computes the same contents rectangle it would paint into. A button with a menu also
        // needs room for the menu indicator.
        QStyleOptionButton option = ButtonOption(button);
        if (button.isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button.menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (button.isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button.autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const int menu =
            button.menu() ? button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button) : 0;
        FitButtonText(button, option, QStyle::SE_PushButtonContents, menu);
    }

    void CheckToolButton(const QToolButton& button)
    {
        const QString text = ShownText(button.text());
        const Qt::ToolButtonStyle style = button.toolButtonStyle();
        const bool withIcon = !button.icon().isNull() && style != Qt::ToolButtonTextOnly;
        // Skipped when there is no shown text, when the style shows only an icon, or when an arrow
        // is drawn in its place.
        if (text.isEmpty() || (withIcon && style == Qt::ToolButtonIconOnly) || button.arrowType() != Qt::NoArrow)
            return;
        QStyleOptionToolButton option;
        option.initFrom(&button);
        option.text = button.text();
        const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        // The room is the button's rectangle less the frame on each side, less the indicator in
        // MenuButtonPopup mode, and less the icon and gap on the left or top. For example, a
        // 100-pixel button with frame 1 and a 24-pixel icon beside the text leaves 98-28 = 70
        // pixels.
        QRect room = button.rect().adjusted(frame, frame, -frame, -frame);
        if (button.popupMode() == QToolButton::MenuButtonPopup)
            room.setWidth(room.width() - button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button));
        if (withIcon && style == Qt::ToolButtonTextBesideIcon)
            room.setLeft(room.left() + button.iconSize().width() + kIconGap);
        if (withIcon && style == Qt::ToolButtonTextUnderIcon)
            room.setTop(room.top() + button.iconSize().height() + kIconGap);
        const QFontMetrics metrics(button.font());
        Fit(button, text, QSize(WidestLine(metrics, text), LinesHeight(metrics, text)), room);
    }

    void CheckIndicatorButton(const QAbstractButton& button, QStyle::SubElement contents)
    {
        // No extra pixels are added: the contents sub-element the caller names is the room beside
        // the indicator.
        FitButtonText(button, ButtonOption(button), contents, 0);
    }

    static QStyleOptionButton ButtonOption(const QAbstractButton& button)
    {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        return option;
    }

    // The text, after the icon and before `extra` pixels of indicator, in
    // the contents the style gives the button.
    void FitButtonText(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::SubElement contents,
                       int extra)
    {
        // The width is the widest line plus extra, plus the icon and kIconGap when there is an
        // icon. For example, 60 pixels of text, a 12-pixel menu indicator and a 16-pixel icon need
        // 60+12+16+4 = 92.
        const QString text = ShownText(button.text());
        if (text.isEmpty())
            return;
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        const QFontMetrics metrics(button.font());
        int width = WidestLine(metrics, text) + extra;
        if (!button.icon().isNull())
            width += button.iconSize().width() + kIconGap;
        Fit(button, text, QSize(width, LinesHeight(metrics, text)), room);
    }

    // Every item must read whole in the closed box, where the chosen one
    // shows.
    void CheckComboBox(const QComboBox& combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.iconSize = combo.iconSize();
        option.subControls = QStyle::SC_All;
        // The styles draw the chosen text up to four pixels inside the field.
        const QRect room = combo.style()
                               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                               .adjusted(4, 0, -4, 0);
        const QFontMetrics metrics(combo.font());
        // Every item is measured against the same edit-field room, as though it were the chosen
        // one; an item's icon adds its width plus kIconGap.
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i);
            int width = WidestLine(metrics, text);
            if (!combo.itemIcon(i).isNull())
                width += combo.iconSize().width() + kIconGap;
            Fit(combo, text, QSize(width, LinesHeight(metrics, text)), room);
        }
    }

    // Sections scroll, so only a section narrower than its text is cut.
    void CheckHeader(const QHeaderView& header)
    {
        // Only horizontal headers with a model are checked; hidden sections and sections with
        // empty text are skipped.
        if (header.orientation() != Qt::Horizontal || !header.model())
            return;
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section))
                continue;
            const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
            const int size = header.sectionSize(section);
            // The header's own size hint for the section is compared with its current size, so
            // only width counts.
            const int needed = header.sectionSizeHint(section);
            if (!text.isEmpty() && needed > size + kSlack)
                Report(header, text, QSize(needed, header.height()), QSize(size, header.height()));
        }
    }

    void CheckTabs(const QTabBar& tabs)
    {
        const QFontMetrics metrics(tabs.font());
        // The style's horizontal tab padding is added once to each tab's text width. The room is
        // the tab's rectangle, so only width counts.
        const int frame = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
        for (int i = 0; i < tabs.count(); ++i) {
            const QString text = ShownText(tabs.tabText(i));
            if (text.isEmpty() || !tabs.isTabVisible(i))
                continue;
            int width = WidestLine(metrics, text) + frame;
            if (!tabs.tabIcon(i).isNull())
                width += tabs.iconSize().width() + kIconGap;
            const QRect room = tabs.tabRect(i);
            if (width > room.width() + kSlack)
                Report(tabs, text, QSize(width, room.height()), room.size());
        }
    }

    void CheckGroupTitle(const QGroupBox& group)
    {
        const QString text = ShownText(group.title());
        if (text.isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.textAlignment = group.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        // The style's label rectangle is the size the title wants. It is reported only when an
        // ancestor leaves it more than kSlack pixels narrower; height is not checked.
        const QRect shown = title & VisiblePart(group, m_window);
        if (shown.width() + kSlack < title.width())
            Report(group, text, title.size(), shown.size());
    }

    // A spin box below its smallest size hides its digits; arrow buttons
    // less than half a line high are too small to see and hit.
    void CheckSpinBox(const QAbstractSpinBox& spin)
    {
        const QSize smallest = spin.minimumSizeHint();
        const QSize shown = VisiblePart(spin, m_window).size();
        // The visible size is compared with minimumSizeHint in both directions.
        if (shown.width() + kSlack < smallest.width() || shown.height() + kSlack < smallest.height())
            Report(spin, spin.text(), smallest, shown);
        if (spin.buttonSymbols() == QAbstractSpinBox::NoButtons)
            return;
        QStyleOptionSpinBox option;
        option.initFrom(&spin);
        option.buttonSymbols = spin.buttonSymbols();
        option.frame = spin.hasFrame();
        option.subControls = QStyle::SC_All;
        // Half the font's height, in whole pixels. For example, with height 17 an arrow under 8
        // pixels high is reported.
        const int arrowHeight = spin.fontMetrics().height() / 2;
        for (const QStyle::SubControl button : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect arrow = spin.style()->subControlRect(QStyle::CC_SpinBox, &option, button, &spin);
            if (arrow.height() < arrowHeight)
                Report(spin, QStringLiteral("arrow button"), QSize(arrow.width(), arrowHeight), arrow.size());
        }
    }

    const QWidget& m_window;
    QStringList& m_cut;
    const TextFitCheck::PaintedFont& m_paintedFont;
};

} // namespace

TextFitCheck::TextFitCheck(const QRect& availableScreen, PaintedFont paintedFont)
    : m_screen(availableScreen)
    , m_paintedFont(std::move(paintedFont))
{
}

QStringList TextFitCheck::CutTexts(const QWidget& window) const
{
    // The frame may reach 3 pixels past each side of the work area. For example, a 1920x1040 area
    // at 0,0 accepts a frame from -3,-3 to 1922,1042.
    QStringList cut;
    // A maximised frameless window reaches a few pixels past the work area on
    // purpose, to hide its rounded corners.
    if (!m_screen.adjusted(-3, -3, 3, 3).contains(window.frameGeometry())) {
        const QRect frame = window.frameGeometry();
        cut << QStringLiteral("%1 window %2x%3 at %4,%5 reaches past the screen's %6x%7")
                   .arg(window.metaObject()->className())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(m_screen.width())
                   .arg(m_screen.height());
    }
    // The Walk appends to the same list, so a screen overflow line always comes before the widget
    // lines.
    Walk walk(window, cut, m_paintedFont);
    walk.Check(window);
    // findChildren returns every descendant. Those inside another top-level window, such as a
    // child dialog, those hidden relative to the window and those under another multi-document
    // frame are skipped.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && widget->isVisibleTo(&window) && !UnderAnotherFrame(*widget))
            walk.Check(*widget);
    }
    return cut;
}
