/*
 * Converts between zero-based row and column numbers and A1 cell and range names, with columns in
 * bijective base 26.
 */
#include "SheetCellNames.h"

#include <QRegularExpression>

#include <utility>

namespace {
constexpr int kLetters = 26;
} // namespace

QString SheetCellNames::columnName(int column)
{
    if (column < 0)
        return QString();
    QString name;
    // Each step takes the last letter from rest, a 1-based number. Column 27 gives rest 28 and the
    // letter B, then rest 1 and the letter A, so AB.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / kLetters)
        name.prepend(QChar('A' + (rest - 1) % kLetters));
    return name;
}

QString SheetCellNames::cellName(int row, int column)
{
    if (row < 0 || column < 0)
        return QString();
    return columnName(column) + QString::number(row + 1);
}

QString SheetCellNames::rangeName(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    if (firstRow > lastRow)
        std::swap(firstRow, lastRow);
    if (firstColumn > lastColumn)
        std::swap(firstColumn, lastColumn);
    // Once the bounds are ordered, checking the first pair covers all four.
    if (firstRow < 0 || firstColumn < 0)
        return QString();
    return cellName(firstRow, firstColumn) + QLatin1Char(':') + cellName(lastRow, lastColumn);
}

bool SheetCellNames::parseCell(const QString& name, int* row, int* column)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    int number = 0;
    // Letters are read back the same way: "AB3" gives 1*26+2 = 28, so column 27, and the 3 gives
    // row 2.
    for (const QChar letter : match.capturedRef(1))
        number = number * kLetters + (letter.unicode() - 'A' + 1);
    *column = number - 1;
    *row = match.capturedRef(2).toInt() - 1;
    return true;
}
