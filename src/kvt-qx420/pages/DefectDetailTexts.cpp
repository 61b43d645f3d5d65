/*
 * Formats and reads back defect position texts and looks up a defect's kind and graded
 * descriptions. The kind index from GetDefectNameIndex follows the order of
 * DefectParam::GetDefectNames() and selects a row of kDescriptions, so GetDefectDescription chains
 * the two lookups. The position parser works against the translated pattern with its numbers left
 * out, so it follows the current language. All texts pass through QObject::tr, the context the
 * keys are marked in.
 */
#include "DefectDetailTexts.h"

#include "helpers/TextListHelpers.h"
#include "records/DefectParam.h"

#include <QObject>

#include <array>
#include <vector>

namespace {

// Bounds both the name search and the description table; row i of kDescriptions has to describe
// the i-th name of DefectParam::GetDefectNames().
constexpr int kKinds = 16;

// The translation keys exactly as the catalogues hold them, blanks, line
// breaks and the cut-off last text included.
const std::array<std::vector<const char*>, kKinds> kDescriptions = {{
    // PL
    {QT_TRANSLATE_NOOP(
         "QObject",
         "Crack when one or more of the following circumstances exist:\n1) The fine crack can be seen in the pipe "
         "wall;\n2) A small amount of sediment emerges from the crack in the pipe wall\n3) Slight peeling."),
     QT_TRANSLATE_NOOP("QObject", "Gap a significant gap is formed at the rupture, but the shape of the pipe is "
                                  "unaffected and the rupture does not fall off."),
     QT_TRANSLATE_NOOP("QObject", "Breakage the circumferential coverage of debris left or broken at the wall of pipe "
                                  "is not more than the arc length of 60 degree. "),
     QT_TRANSLATE_NOOP(
         "QObject",
         "Collapse when one or more of the following circumstances exist:\n1) The circumferential coverage on the edge "
         "of crack, gap or breakage\nof pipe material is not more than the arc length of 60 degree.\n2) The "
         "circumferential extent of the wall material falling off\nis more than the arc length of 60 degree.")},
    // BX
    {QT_TRANSLATE_NOOP("QObject", "The deformation is not more than 5% of the pipe diameter."),
     QT_TRANSLATE_NOOP("QObject", "The deformation is 5%~15% of the pipe diameter."),
     QT_TRANSLATE_NOOP("QObject", "The deformation is 15%~25% of the pipe diameter."),
     QT_TRANSLATE_NOOP("QObject", "The deformation is more than 25% of the pipe diameter.")},
    // FS
    {QT_TRANSLATE_NOOP("QObject", "Slight corrosion slight surface peeling, uneven surface on the pipe wall "),
     QT_TRANSLATE_NOOP("QObject", "Medium corrosion surface flaking reveals coarse aggregate or steel bar."),
     QT_TRANSLATE_NOOP("QObject", "Heavy corrosion coarse aggregate or steel bars are fully exposed.")},
    // CK
    {QT_TRANSLATE_NOOP("QObject", "Slight misplaced the deviation between two connected \nnozzles is not greater than "
                                  "1/2 of the thickness of pipe wall. "),
     QT_TRANSLATE_NOOP(
         "QObject",
         "Medium misplaced the deviation between two connected \nnozzles is 1/2~1 time of the thickness of pipe wall."),
     QT_TRANSLATE_NOOP(
         "QObject",
         "Heavy misplaced the deviation between two connected \nnozzles is 1~2 times of the thickness of pipe wall."),
     QT_TRANSLATE_NOOP("QObject", "Serious misplaced the deviation between two connected \nnozzles is more than twice "
                                  "the thickness of pipe wall")},
    // QF
    {QT_TRANSLATE_NOOP("QObject", "Undulation height / pipe diameter less than or equal 20%. "),
     QT_TRANSLATE_NOOP("QObject", "20%<Undulation height / pipe diameter less than or equal35%."),
     QT_TRANSLATE_NOOP("QObject", "35%<Undulation height / pipe diameter less than or equal50%."),
     QT_TRANSLATE_NOOP("QObject", "Undulation height / pipe diameter > 50%.")},
    // TJ
    {QT_TRANSLATE_NOOP("QObject", "Slight disjointed a small amount of soil is squeezed on the end of pipe. "),
     QT_TRANSLATE_NOOP("QObject", "Medium disjointed the disjointing distance is not more than 2cm. "),
     QT_TRANSLATE_NOOP("QObject", "Heavy disjointed the disjointing distance is within 2cm ~5cm"),
     QT_TRANSLATE_NOOP("QObject", "Serious disjointed the disjointing distance is more than 5cm.")},
    // TL
    {QT_TRANSLATE_NOOP(
         "QObject", "The interface material is visible in the upper \npart of the horizontal centerline of the pipe"),
     QT_TRANSLATE_NOOP(
         "QObject", "The interface material is visible in the lower \npart of the horizontal centerline of the pipe")},
    // AJ
    {QT_TRANSLATE_NOOP("QObject", "The length of the branch pipe entering the main pipe is not \nmore than 10% of the "
                                  "diameter of the main pipe.  "),
     QT_TRANSLATE_NOOP(
         "QObject",
         "The length of the branch pipe entering the main pipe is \n10%~20% of the diameter of the main pipe."),
     QT_TRANSLATE_NOOP("QObject", "The length of the branch pipe entering the main pipe is \ngreater than 20% of the "
                                  "diameter of the main pipe.")},
    // CR
    {QT_TRANSLATE_NOOP("QObject", "The foreign matter is in the pipeline and the area of \nthe occupied water cross "
                                  "section is not more than 10%. "),
     QT_TRANSLATE_NOOP(
         "QObject",
         "The foreign matter is in the pipeline and the area of \nthe occupied water cross section is 10%~30%."),
     QT_TRANSLATE_NOOP("QObject", "The foreign matter is in the pipeline and the area of \nthe occupied water cross "
                                  "section is greater than 30%.")},
    // SL
    {QT_TRANSLATE_NOOP("QObject",
                       "Drip water continues to drip from the defect point \nand flows along the pipe wall."),
     QT_TRANSLATE_NOOP("QObject",
                       "Line leakage-water continues to flow out of the defect\npoint and out of the pipe wall. "),
     QT_TRANSLATE_NOOP("QObject", "Gushing water rushes from the defect point, the area \nof the water leakage surface "
                                  "is not more than 1/3 of the pipeline"),
     QT_TRANSLATE_NOOP("QObject", "Leakage the water rushes or ejects from the defect point,\nand the area of the "
                                  "leaking water surface is larger than 1/3 of the pipeline. ")},
    // CJ
    {QT_TRANSLATE_NOOP("QObject", "The thickness of the sediment is 20%~30% of the diameter of the pipe."),
     QT_TRANSLATE_NOOP("QObject", "The thickness of the sediment is 30%~40% of the diameter of the pipe."),
     QT_TRANSLATE_NOOP("QObject", "The thickness of the sediment is 40%~50% of the diameter of the pipe."),
     QT_TRANSLATE_NOOP("QObject", "The thickness of the sediment is more than 50% of the diameter of the pipe.")},
    // JG
    {QT_TRANSLATE_NOOP("QObject", "The cross section loss caused by hard scaling is not more than 15%;\nThe cross "
                                  "section loss caused by soft scaling is 15%~25%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss caused by hard scaling is 15%~25%.\nThe cross section loss "
                                  "caused by soft scaling is 25%~50%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss caused by hard scaling is 25%~50%.\nThe cross section loss "
                                  "caused by soft scaling is 50%~80%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss caused by hard scaling is more than 50%;\nThe cross section "
                                  "loss caused by soft scaling is more than 80%.")},
    // ZW
    {QT_TRANSLATE_NOOP("QObject", "The cross section loss is not more than 15%. "),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is 15%~25%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is 25%~50%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is more than 50%. ")},
    // CQ
    {QT_TRANSLATE_NOOP("QObject", "The cross section loss is not more than 15%. "),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is 15%~25%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is 25%~50%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is more than 50%. ")},
    // SG
    {QT_TRANSLATE_NOOP("QObject", "The cross section loss is not more than 15%. "),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is 15%~25%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is 25%~50%."),
     QT_TRANSLATE_NOOP("QObject", "The cross section loss is more than 50%.")},
    // FZ
    {QT_TRANSLATE_NOOP(
         "QObject", "Sporadic floating objects, floating objects occupy no more than 30% \nof the water surface area"),
     QT_TRANSLATE_NOOP("QObject",
                       "More floating objects, floating objects account for 30% to 60% \nof the water surface area"),
     QT_TRANSLATE_NOOP("QObject",
                       "A large number of floating objects, floating objects occupy more \nthan 60% of the wate")},
}};

// The number and clock positions of a position text: a leading "0" dropped,
// then read as a decimal number.
bool ReadClock(QString text, int& value)
{
    // Only one zero is dropped: "09" becomes "9", "00" becomes "0", and "12" stays as it is.
    if (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    bool bRead = false;
    // An empty or non-numeric text leaves bRead false, so ReadClock fails.
    value = text.toInt(&bRead, 10);
    return bRead;
}

} // namespace

QString FormatDefectPosition(const float& distance, const float& length, const int& ringStart, const int& ringEnd)
{
    // With distance 12.5, length 1.25 and clocks 3 and 9 the English text is "Vertical
    // 12.500~13.750 meters, ring to 0309"; single-digit clocks get a leading 0.
    return QObject::tr("Vertical %1~%2 meters, ring to %3%4")
        .arg(double(distance), 0, 'f', 3)
        .arg(double(distance + length), 0, 'f', 3)
        .arg(ringStart, 2, 10, QLatin1Char('0'))
        .arg(ringEnd, 2, 10, QLatin1Char('0'));
}

bool ParseDefectPosition(const QString& text, float& distance, int& ringStart, int& ringEnd)
{
    // Outputs start at 0, so a failure before any number is read leaves them at 0.
    distance = 0;
    ringStart = 0;
    ringEnd = 0;
    if (text.isEmpty())
        return false;
    // The stored form with its numbers left out: the first difference is
    // where the distance begins, and the pattern's next character marks the
    // second character after it ends.
    const QString pattern = QObject::tr("Vertical meters, ring to ");
    const int nCommon = std::min(text.size(), pattern.size());
    int k = 0;
    // For "Vertical 12.500 meters, ring to 0309" the first nine characters match and k stops at 9,
    // the first digit.
    while (k < nCommon && text.at(k) == pattern.at(k))
        ++k;
    // k equal to nCommon means one text is the start of the other with no number between; k on the
    // pattern's last character leaves no next character to search for.
    if (k == nCommon || k == pattern.size() - 1)
        return false;
    // In the example pattern.at(10) is the "e" after "m", found at 17 in the text; the distance
    // ends two before it, so mid(9, 7) gives "12.500 " and 12.5 once trimmed.
    const int j = text.indexOf(pattern.at(k + 1), k + 1);
    if (j < 0)
        return false;
    bool bDistance = false;
    // A ranged text such as "12.500~13.750" from FormatDefectPosition fails here, since toFloat
    // refuses the whole.
    distance = text.mid(k, j - k - 1).trimmed().toFloat(&bDistance);
    if (!bDistance)
        return false;
    // The clocks are always the last four characters: "0309" gives 3 and 9; a failed read still
    // stores the 0 that toInt returned.
    const bool bEnd = ReadClock(text.right(2).trimmed(), ringEnd);
    const bool bStart = ReadClock(text.mid(text.size() - 4, 2), ringStart);
    return bEnd && bStart;
}

int GetDefectNameIndex(const QString& name)
{
    const QStringList names = DefectParam::GetDefectNames();
    // The bare form is computed once and compared against each name's bare form.
    const QString strBareName = StripCodePrefix(name);
    // At most the first kKinds names are tried in order, and the first match wins, whether on the
    // full name or on both names after StripCodePrefix.
    for (int i = 0; i < kKinds && i < names.size(); ++i) {
        if (names.at(i) == name || StripCodePrefix(names.at(i)) == strBareName)
            return i;
    }
    // A name matching no kind is -1 only when it is exactly the translated "(ZC)Normal"; anything
    // else, an empty text included, is -2.
    return name == QObject::tr("(ZC)Normal") ? -1 : -2;
}

QStringList GetDefectDescriptions(int kind)
{
    QStringList descriptions;
    // The -1 and -2 of GetDefectNameIndex land here and give an empty list.
    if (kind < 0 || kind >= kKinds)
        return descriptions;
    int nGrade = 0;
    // Grades count from 1 in the text: kind 6 has two entries and yields "level1:..." and
    // "level2:...", while every other kind has three or four.
    for (const char* text : kDescriptions[kind])
        descriptions << QObject::tr("level%1:").arg(++nGrade) + QObject::tr(text);
    return descriptions;
}

QString GetDefectDescription(const QString& name, int grade)
{
    const QStringList descriptions = GetDefectDescriptions(GetDefectNameIndex(name));
    // grade is zero-based while the texts count from one: grade 0 returns the "level1:" entry, and
    // a grade equal to the list size, or a name of no kind, gives an empty string.
    return grade >= 0 && grade < descriptions.size() ? descriptions.at(grade) : QString();
}
