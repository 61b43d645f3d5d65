/*
 * Keeps one read-out label for the program, made on first request and deleted by a post routine
 * when the application shuts down. A position becomes texts by taking the scale band off x,
 * turning the column into a rounded angle within one turn and naming the compass point or
 * quadrant. showPosition records the columns it was given, and positionTexts reuses that count,
 * which starts at 400.
 */
#include "defects/MouseLabel.h"

#include "defects/GraphicsLeftScaleItem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QtMath>

namespace {

// A QPointer turns null if the label is deleted elsewhere, so instance() then builds a new one.
QPointer<MouseLabel> g_mouseLabel;

// The label is a widget, so it must go while the application still stands.
void deleteMouseLabel()
{
    delete g_mouseLabel;
}

int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

// Ten-thousandths of a metre as metres; nothing above ground.
QString depthText(int depth)
{
    return QString::number(qMax(depth, 0) / 10000.0, 'f', 3);
}

// Degrees clockwise from north, 0 to 360.
QString angleText(int column, int columns)
{
    // Column 100 of 400 gives 90; columns outside the turn are clamped to 0 or 360.
    return QString::number(qBound(0, roundHalfUp(double(column) / columns * 360), 360));
}

bool isTurn(int columns)
{
    // A turn of zero or fewer columns is refused here, before anything divides by it.
    if (columns > 0)
        return true;
    qWarning() << "MouseLabel: a turn of" << columns << "columns reads out nothing";
    return false;
}

} // namespace

MouseLabel* MouseLabel::instance()
{
    if (!g_mouseLabel) {
        g_mouseLabel = new MouseLabel;
        qAddPostRoutine(deleteMouseLabel);
    }
    return g_mouseLabel;
}

MouseLabel::MouseLabel() = default;

void MouseLabel::showPosition(const QPoint& pos, int columns)
{
    if (!isTurn(columns))
        return;
    m_nColumnsPerTurn = columns;
    const int column = pos.x() - GraphicsLeftScaleItem::kBandWidth;
    setText(tr("depth ") + depthText(pos.y()) + QStringLiteral("  ") + tr("direct ") + directionName(column, columns) +
            angleText(column, columns));
}

QStringList MouseLabel::positionTexts(const QPoint& pos) const
{
    const int column = pos.x() - GraphicsLeftScaleItem::kBandWidth;
    return {depthText(pos.y()), directionName(column, m_nColumnsPerTurn), angleText(column, m_nColumnsPerTurn)};
}

void MouseLabel::showColumn(int column, int columns, int depth)
{
    if (column < 0 || column > columns || !isTurn(columns))
        return;
    setText(tr("depth ") + QString::number(qMax(depth, 0)) + QStringLiteral("  ") + tr("direct ") +
            directionName(column, columns) + QStringLiteral(" ") + angleText(column, columns));
}

QString MouseLabel::directionName(int column, int columns) const
{
    if (column < 0 || column > columns)
        return QString();
    if (column == 0)
        return QStringLiteral("N");
    // Exact names sit on rounded quarters: with 6 columns E is column 2, S is 3 and W is 5, while
    // column 4 falls in quadrant floor(4 / 1.5) = 2, SW.
    if (column == roundHalfUp(columns / 4.0))
        return QStringLiteral("E");
    if (column == roundHalfUp(columns * 2 / 4.0))
        return QStringLiteral("S");
    if (column == roundHalfUp(columns * 3 / 4.0))
        return QStringLiteral("W");
    if (column == columns)
        return QStringLiteral("N");
    const int quadrant = qBound(0, qFloor(column / (columns / 4.0)), m_quadrantNames.size() - 1);
    return m_quadrantNames.at(quadrant);
}
