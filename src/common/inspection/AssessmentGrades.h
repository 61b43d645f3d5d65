#pragma once

#include <QString>

// The grades 1..4 of the four assessment values and what each grade and each
// defect density means, in the language of the program being served: English
// texts for translation in the report program, Chinese in the acquisition
// program.
class AssessmentGrades
{
public:
    enum Scale {
        StructuralCondition, // structural defect parameter F
        RepairUrgency, // repair index RI
        FunctionalCondition, // functional defect parameter G
        MaintainUrgency, // maintenance index MI
    };

    // Each limit belongs to the lower grade: F = 3 is grade 2.
    static int Grade(Scale scale, float fValue);
    // Empty for a grade outside 1..4.
    static QString GradeText(Scale scale, int nGrade);
    // The same texts for the structural density SM and the functional
    // density YM.
    static QString DensityText(float fDensity);
};
