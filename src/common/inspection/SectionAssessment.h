#pragma once

#include "records/DefectCatalogue.h"
#include "records/DefectScores.h"

#include <QVector>

// The numbers of the CJJ 181-2012 assessment of one pipe section: how the
// scores of defects close to each other are taken together (each defect's
// own score is DefectScores'), the distance factor, the pipe importance and
// the two indexes.
//
// Both programs grade with these same rules, so that one inspection file gets
// one assessment whichever program reads it. Nothing here knows the
// inspection file; CFileHQV gathers the defects and the section's values and
// asks these rules.
class SectionAssessment
{
public:
    static constexpr int KindCount = int(DefectCatalogue::KindCount);
    static constexpr int GradeCount = DefectScores::GradeCount;

    // 1.1 for a gap above 1.0 m up to 1.5 m, else 1.0; the ends compare with
    // the shared tolerance.
    static float DistanceFactor(float fGap);

    // E of a diameter in millimetres.
    static int PipeImportance(int nDiameterMM);

    // One defect of a side as the statistics see it.
    struct GradedDefect
    {
        float fDistance = 0; // metres along the section
        float fLength = 0; // metres
        float fScore = 0;
    };

    struct Statistics
    {
        float fLargest = 0; // biggest group score (capped at 10)
        float fMean = 0; // mean of the group scores weighted by their distance factor
        float fDensity = 0; // length-weighted sum relative to mean x section length
    };

    // Score statistics of the defects of one side, in order of distance.
    // Defects within 1.0 m of a group's head join that group; a section length
    // or a mean of 0 leaves the density as the plain weighted sum.
    static Statistics ScoreStatistics(const QVector<GradedDefect>& defects, float fSectionLength);

    // RI from F, the area importance K, the pipe importance E and the soil
    // factor T; K and E count only for F of at least 4.
    static float RepairIndex(float fStructParam, int nAreaImportance, int nPipeImportance, int nSoilFactor);
    // MI from G, K and E; K and E count only for G of at least 4.
    static float MaintainIndex(float fFuncParam, int nAreaImportance, int nPipeImportance);

private:
    static bool ImportanceCounts(float fDefectParam);
    static float GroupDistanceFactor(const QVector<GradedDefect>& defects, int nHead);
};
