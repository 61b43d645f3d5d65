#include "inspection/SectionAssessment.h"

#include "helpers/NumericTextHelpers.h"

#include <cmath>

namespace {

// Defects up to this far from a group's head belong to the group.
const float kGroupReach = 1.0f;
// Above the group reach and up to this gap a defect still counts as close.
const float kCloseGap = 1.5f;
const float kCloseFactor = 1.1f;
const float kPlainFactor = 1.0f;
const float kScoreCap = 10.0f;
// A point defect counts as one metre of pipe.
const float kShortestLength = 1.0f;
// K and E count only from this defect parameter up.
const float kImportanceThreshold = 4.0f;

} // namespace

float SectionAssessment::DistanceFactor(float fGap)
{
    if (IsDoubleGreater(fGap, kGroupReach) && IsDoubleLessEqual(fGap, kCloseGap))
        return kCloseFactor;
    return kPlainFactor;
}

int SectionAssessment::PipeImportance(int nDiameterMM)
{
    if (nDiameterMM > 1500)
        return 10;
    if (nDiameterMM > 1000)
        return 6;
    if (nDiameterMM > 600)
        return 3;
    return 0;
}

// A group of its own is close to the next defect or, failing that, to the
// previous one (which may belong to the group before it).
float SectionAssessment::GroupDistanceFactor(const QVector<GradedDefect>& defects, int nHead)
{
    const float fHead = defects[nHead].fDistance;
    const bool bLast = nHead + 1 >= defects.size();
    float fFactor = DistanceFactor(bLast ? kGroupReach : std::fabs(defects[nHead + 1].fDistance - fHead));
    if (!IsDoubleEqual(fFactor, kCloseFactor) && nHead > 0)
        fFactor = DistanceFactor(std::fabs(fHead - defects[nHead - 1].fDistance));
    return fFactor;
}

SectionAssessment::Statistics SectionAssessment::ScoreStatistics(const QVector<GradedDefect>& defects,
                                                                 float fSectionLength)
{
    Statistics result;
    int nGroups = 0;
    int nHead = 0;
    while (nHead < defects.size()) {
        const GradedDefect& head = defects[nHead];
        float fScore = head.fScore;
        // Members are measured against the head, not against each other, so
        // a chain of close defects does not grow into one long group.
        int nNext = nHead + 1;
        while (nNext < defects.size() &&
               IsDoubleLessEqual(std::fabs(defects[nNext].fDistance - head.fDistance), kGroupReach)) {
            fScore += defects[nNext].fScore;
            ++nNext;
        }
        const bool bMerged = nNext > nHead + 1;
        const float fFactor = bMerged ? kPlainFactor : GroupDistanceFactor(defects, nHead);

        if (fScore > kScoreCap)
            fScore = kScoreCap;
        const float fLength = IsDoubleLessEqual(head.fLength, kShortestLength) ? kShortestLength : head.fLength;
        if (fScore > result.fLargest)
            result.fLargest = fScore;
        result.fMean += fScore * fFactor;
        result.fDensity += fScore * fFactor * fLength;
        ++nGroups;
        nHead = nNext;
    }
    if (nGroups > 0)
        result.fMean /= nGroups;
    if (!IsDoubleEqual(fSectionLength, 0) && !IsDoubleEqual(result.fMean, 0))
        result.fDensity /= result.fMean * fSectionLength;
    return result;
}

bool SectionAssessment::ImportanceCounts(float fDefectParam)
{
    return !IsDoubleLess(fDefectParam, kImportanceThreshold);
}

float SectionAssessment::RepairIndex(float fStructParam, int nAreaImportance, int nPipeImportance, int nSoilFactor)
{
    const bool bImportant = ImportanceCounts(fStructParam);
    const int nArea = bImportant ? nAreaImportance : 0;
    const int nPipe = bImportant ? nPipeImportance : 0;
    return 0.7f * fStructParam + 0.1f * nArea + 0.05f * nPipe + 0.15f * nSoilFactor;
}

float SectionAssessment::MaintainIndex(float fFuncParam, int nAreaImportance, int nPipeImportance)
{
    const bool bImportant = ImportanceCounts(fFuncParam);
    const int nArea = bImportant ? nAreaImportance : 0;
    const int nPipe = bImportant ? nPipeImportance : 0;
    return 0.8f * fFuncParam + 0.15f * nArea + 0.05f * nPipe;
}
