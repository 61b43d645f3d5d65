/*
 * Every change goes through Fit. Fit sets each label's font from its height, measures the painted
 * width that each shown text needs, shares the row's width out with ShareWidth, and gives each
 * label its whole or shortened text. The whole texts stay in m_texts, so a later, wider fit gets
 * back what an earlier one cut. m_bFitting keeps the resizes that Fit itself causes from starting
 * it again.
 */
#include "PaintedInfoRow.h"

#include "QOutlineLabel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>
#include <numeric>

namespace {
// The outline reaches past the glyphs on either side.
constexpr int kOutlineRoom = 4;

// The width a label asks its layout for, with room for the outline: QLabel
// measures the ink's box, which may reach past the advance.
int Needed(const QFontMetrics& metrics, const QString& text)
{
    // An empty text asks for nothing, not even the outline's room.
    if (text.isEmpty())
        return 0;
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()) + kOutlineRoom;
}
} // namespace

PaintedInfoRow::PaintedInfoRow(QBoxLayout& row, const QVector<QOutlineLabel*>& labels, QObject* parent)
    : QObject(parent)
    , m_row(row)
    , m_container(row.parentWidget())
    , m_labels(labels)
{
    for (QOutlineLabel* label : m_labels) {
        // The labels' texts at construction are the first whole texts.
        m_texts.append(label->text());
        label->installEventFilter(this);
    }
    m_container->installEventFilter(this);
}

void PaintedInfoRow::SetStyleFont(const QFont& font)
{
    m_styleFont = font;
    Fit();
}

void PaintedInfoRow::SetText(QOutlineLabel* label, const QString& text)
{
    const int index = m_labels.indexOf(label);
    if (index < 0)
        return;
    m_texts[index] = text;
    Fit();
}

void PaintedInfoRow::Clear()
{
    for (QOutlineLabel* label : m_labels)
        SetText(label, QString());
}

QFont PaintedInfoRow::PaintedFont(const QFont& styleFont, int height)
{
    QFont font = styleFont;
    // At least one pixel, so a label 0 or 1 pixel tall still gets a valid size.
    font.setPixelSize(qMax(1, height / 2));
    return font;
}

QVector<int> PaintedInfoRow::ShareWidth(const QVector<int>& needs, int width)
{
    QVector<int> order(needs.size());
    std::iota(order.begin(), order.end(), 0);
    // Smallest needs first, ties in label order. Needs 10, 50 and 80 with width 100 get min(10,
    // 33) = 10, min(50, 45) = 45 and min(80, 45) = 45.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return needs[a] < needs[b]; });
    QVector<int> shares(needs.size(), 0);
    // A negative width leaves every share at 0.
    int left = std::max(0, width);
    for (int rank = 0; rank < order.size(); ++rank) {
        const int index = order[rank];
        const int even = left / int(order.size() - rank);
        shares[index] = std::min(needs[index], even);
        left -= shares[index];
    }
    return shares;
}

bool PaintedInfoRow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && !m_bFitting) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // A label's width follows its text; only its height changes its font.
        if (watched == m_container || resize->size().height() != resize->oldSize().height())
            Fit();
    }
    return QObject::eventFilter(watched, event);
}

void PaintedInfoRow::Fit()
{
    m_bFitting = true;
    const bool shown = m_container->isVisible();
    QVector<int> needs;
    int shownLabels = 0;
    for (int i = 0; i < m_labels.size(); ++i) {
        QOutlineLabel* label = m_labels[i];
        const QFont font = PaintedFont(m_styleFont, label->height());
        if (label->font() != font)
            label->setFont(font);
        // A hidden label needs 0 and takes no spacing, so its room goes to the others, and it
        // keeps its whole text.
        const bool counts = !label->isHidden();
        shownLabels += counts ? 1 : 0;
        needs.append(counts ? Needed(QFontMetrics(font), m_texts[i]) : 0);
    }
    const QVector<int> shares = ShareWidth(needs, AvailableWidth(shownLabels));
    for (int i = 0; i < m_labels.size(); ++i) {
        QOutlineLabel* label = m_labels[i];
        const bool whole = !shown || needs[i] <= shares[i];
        // A shortened text keeps clear of its share by the outline twice:
        // its neighbours' boxes may take a little more than measured.
        label->setText(whole ? m_texts[i]
                             : QFontMetrics(label->font())
                                   .elidedText(m_texts[i], Qt::ElideRight, std::max(0, shares[i] - 2 * kOutlineRoom)));
    }
    m_bFitting = false;
}

int PaintedInfoRow::AvailableWidth(int shownLabels) const
{
    int width = m_container->contentsRect().width() - m_row.spacing() * std::max(0, shownLabels - 1);
    // The row and each layout above it take off their margins; the walk stops at the first parent
    // that is not a layout.
    for (const QLayout* layout = &m_row; layout; layout = qobject_cast<const QLayout*>(layout->parent())) {
        const QMargins margins = layout->contentsMargins();
        width -= margins.left() + margins.right();
    }
    return width;
}
