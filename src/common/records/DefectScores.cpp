#include "records/DefectScores.h"

#include "records/DefectCatalogue.h"

namespace {

// Rows are the defect kinds (0..9 structural, 10..15 functional), columns the
// grades 1..4. A grade that a kind does not have scores 0.
const float kScoreTable[DefectCatalogue::KindCount][DefectScores::GradeCount] = {
    {0.5f, 2, 5, 10}, // PL
    {1, 2, 5, 10}, // BX
    {0.5f, 2, 5, 0}, // FS
    {0.5f, 2, 5, 10}, // CK
    {0.5f, 2, 5, 10}, // QF
    {1, 3, 5, 10}, // TJ
    {1, 3, 0, 0}, // TL
    {0.5f, 2, 5, 0}, // AJ
    {0.5f, 2, 5, 0}, // CR
    {0.5f, 2, 5, 10}, // SL
    {0.5f, 2, 5, 10}, // CJ
    {0.5f, 2, 5, 10}, // JG
    {0.1f, 2, 5, 10}, // ZW
    {1, 3, 5, 10}, // CQ
    {0.5f, 2, 5, 10}, // SG
    {0, 0, 0, 0}, // FZ
};

bool IsKnownKind(int nKind)
{
    return nKind >= 0 && nKind < int(DefectCatalogue::KindCount);
}

} // namespace

QList<float> DefectScores::Row(int nKind)
{
    QList<float> row;
    if (IsKnownKind(nKind)) {
        for (float fScore : kScoreTable[nKind])
            row.append(fScore);
    }
    return row;
}

float DefectScores::Score(int nKind, int nGradeIndex)
{
    if (!IsKnownKind(nKind) || nGradeIndex < 0 || nGradeIndex >= GradeCount)
        return 0;
    return kScoreTable[nKind][nGradeIndex];
}
