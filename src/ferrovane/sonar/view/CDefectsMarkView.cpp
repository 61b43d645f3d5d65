/*
 * Paints the defect strip. SetDefects stores the entries and schedules a repaint. paintEvent fills
 * the background and draws a bar in m_MarkColor for each entry that is not negative, at that
 * entry's slot.
 */
#include "CDefectsMarkView.h"

#include <QDebug>
#include <QPainter>

namespace {
// The first and the last mark keep this much room from the strip's ends.
constexpr float kEndRoom = 13.0f;
constexpr float kLeftRoom = 3.0f;
constexpr int kWidestMark = 8;
} // namespace

CDefectsMarkView::CDefectsMarkView(QWidget* parent)
    : QWidget(parent)
{
}

void CDefectsMarkView::SetDefects(const QVector<int>& defects)
{
    m_vecDefects = defects;
    update();
}

void CDefectsMarkView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(167, 205, 231));
    const int n = m_vecDefects.size();
    if (n == 0)
        return;

    const int right = width() - 1;
    // The slots span the width less kEndRoom. For example, width 101 with 5 entries gives right
    // 100 and spacing (100 - 13) / 4 = 21.75, with 8-pixel bars at x 3, 24, 46 and 68 and the last
    // bar flush right at 93. A single entry takes the whole width as its spacing.
    const float spacing = n == 1 ? float(right + 1) : (float(right) - kEndRoom) / float(n - 1);
    qDebug() << "perLen:" << spacing;
    // A bar is never wider than kWidestMark and never narrower than 1 pixel, even when many
    // entries bring the spacing under one pixel.
    int markWidth = qMin(int(spacing), kWidestMark);
    if (markWidth <= 0)
        markWidth = 1;
    for (int i = 0; i < n; ++i) {
        if (m_vecDefects[i] < 0)
            continue;
        const int x = i == n - 1 ? right - markWidth + 1 : int(float(i) * spacing + kLeftRoom);
        painter.fillRect(QRect(x, 0, markWidth, height()), m_MarkColor);
    }
}
