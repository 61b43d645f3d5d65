#pragma once

#include <QLabel>
#include <QStringList>

// Reads out where the cursor is on an unrolled picture of the pipe wall: the
// depth in metres and the compass direction with its angle. Picture columns
// count from the right edge of the depth scale's band; one full turn of the
// pipe wall spans a given number of columns. One label for the program.
class MouseLabel : public QLabel
{
    Q_OBJECT

public:
    static MouseLabel* instance();

    // Shows the read-out for a layout position whose height is the depth in
    // ten-thousandths of a metre; `columns` becomes the columns of one turn.
    void showPosition(const QPoint& pos, int columns);
    // The depth, direction name and angle for a layout position, with the
    // columns of one turn last given.
    QStringList positionTexts(const QPoint& pos) const;
    // Shows the read-out for a column within a turn of `columns` and a depth
    // given as a whole number; a column outside the turn changes nothing.
    void showColumn(int column, int columns, int depth);

    int columnsPerTurn() const { return m_nColumnsPerTurn; }

private:
    MouseLabel();

    QString directionName(int column, int columns) const;

    const QStringList m_quadrantNames {QStringLiteral("NE"), QStringLiteral("SE"), QStringLiteral("SW"),
                                       QStringLiteral("NW")};
    int m_nColumnsPerTurn = 400;
};
