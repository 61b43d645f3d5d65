#pragma once

#include <QList>

// The score of each defect kind at each grade, as the CJJ 181-2012
// assessment counts it. A defect record scores itself by this table, and the
// section assessment adds those scores up.
class DefectScores
{
public:
    static constexpr int GradeCount = 4;

    // The four scores of a defect kind, grade 1 first; empty for a kind
    // outside 0..15.
    static QList<float> Row(int nKind);
    // Score of a kind at a grade index 0..3; 0 outside the table, and for a
    // grade the kind does not have.
    static float Score(int nKind, int nGradeIndex);
};
