#pragma once

#include <QString>
#include <QStringList>

// The sixteen defect kinds of the sewer inspection standard CJJ 181-2012 as
// the acquisition program shows them: the name with its two-letter code, a
// one-sentence definition and the grade descriptions, mildest first.
//
// The kind index and the grade index are what defect records store, so the
// order of both lists is part of the stored data. Kinds 0 to 9 are
// structural, 10 to 15 functional. Every text is translated on each call
// (context "QObject"), so an installed translation applies at once.
class DefectCatalogue
{
public:
    static constexpr unsigned int KindCount = 16;

    static QStringList GetDefectNames();
    // The names as written, whatever translation is installed.
    static QStringList GetDefectSourceNames();
    // Empty for a kind above 15 (a negative kind taken as unsigned is).
    static QString GetDefectDefinition(unsigned int kind);
    // Empty for a kind above 15; the count is the number of grades the
    // operator can choose for the kind.
    static QStringList GetDefectLevelTexts(unsigned int kind);
};
