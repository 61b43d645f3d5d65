#pragma once

#include <QString>
#include <QStringList>

// The texts of one defect as its details show it: the position along and
// around the pipe, the kind found by its name, and the standard description
// of each kind and grade (CJJ 181-2012), all in the current language.

// "Vertical a~b meters, ring to sser" for a defect with a length: the start
// and end distance with 3 decimals, the clock positions with 2 digits each.
QString FormatDefectPosition(const float& distance, const float& length, const int& ringStart, const int& ringEnd);
// Reads back the single-distance position the project database stores;
// false (all outputs 0 or what was read) when the text is in another form.
bool ParseDefectPosition(const QString& text, float& distance, int& ringStart, int& ringEnd);
// The kind 0 to 15 of a defect name, also when only its bracketed code
// differs; -1 for the name of no defect, -2 for any other text.
int GetDefectNameIndex(const QString& name);
// The descriptions of a kind, grade 1 first, each led by its grade; none
// for a kind outside 0 to 15.
QStringList GetDefectDescriptions(int kind);
// The description of a kind's zero-based grade; empty when there is none.
QString GetDefectDescription(const QString& name, int grade);
