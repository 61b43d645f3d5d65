#pragma once

#include <QHash>
#include <QString>

// How one worksheet cell looks: the few formats the sheets of this system
// use. Alignments are the spreadsheet's constants (0 leaves the default).
struct SheetCellStyle
{
    static constexpr int kAlignCenter = -4108;
    static constexpr int kAlignLeft = -4131;
    static constexpr int kAlignRight = -4152;
    static constexpr int kAlignTop = -4160;
    static constexpr int kAlignBottom = -4107;
    // The format that keeps values as the texts they are.
    static QString textFormat() { return QStringLiteral("@"); }

    bool bold = false;
    bool headerFill = false;
    bool borders = false;
    int horizontal = 0;
    int vertical = 0;
    QString numberFormat;

    bool isDefault() const { return *this == SheetCellStyle(); }
    bool keepsText() const { return numberFormat == textFormat(); }
    bool operator==(const SheetCellStyle& other) const
    {
        return bold == other.bold && headerFill == other.headerFill && borders == other.borders &&
               horizontal == other.horizontal && vertical == other.vertical && numberFormat == other.numberFormat;
    }
};

inline uint qHash(const SheetCellStyle& style, uint seed = 0)
{
    return qHash(style.numberFormat, seed) ^ qHash(style.horizontal * 31 + style.vertical) ^ uint(style.bold) << 1 ^
           uint(style.headerFill) << 2 ^ uint(style.borders) << 3;
}
