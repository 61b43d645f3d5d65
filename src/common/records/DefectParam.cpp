/*
 * Reads, writes and shows one defect record. A single field listing, VisitStoredFields, is driven
 * by a writer on save and a reader on load, so the element names and their order match both ways;
 * the current program profile decides which tail fields take part and what a new record holds.
 * fromXMLString resets the description before it parses, then lets LoadFromXml overwrite whatever
 * fields the text carries. The name, definition, grade and score texts come from DefectCatalogue
 * and DefectScores, with the kind checked as a signed value before any list is indexed.
 */
#include "records/DefectParam.h"

#include "records/DefectCatalogue.h"
#include "ProgramProfile.h"
#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"
#include "records/DefectScores.h"

#include <QObject>

namespace {
const QString kDefectParamElement = QStringLiteral("DefectParam");
// The kind of a record that describes no defect: GetDefectNameText shows it as the normal code,
// not as an uninterpreted kind.
constexpr int kNoDefect = -1;
} // namespace

// Self is the record or a const record, so one listing serves both saving and loading. The visit
// order is the element order of the XML, and the profile fields come last so that both programs
// share the first eight.
template <class Self, class Visit> void DefectParam::VisitStoredFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("DefectName"), self.DefectName);
    visit(QStringLiteral("DefectProperty"), self.DefectProperty);
    visit(QStringLiteral("DefectLevel"), self.DefectLevel);
    visit(QStringLiteral("fDistance"), self.fDistance);
    visit(QStringLiteral("fLength"), self.fLength);
    visit(QStringLiteral("nRingStart"), self.nRingStart);
    visit(QStringLiteral("nRingEnd"), self.nRingEnd);
    visit(QStringLiteral("strRemark"), self.strRemark);
    // The profile is asked on each visit, so a text is read and written with the same tail under
    // one profile; fields of the other program's tail are neither written nor read.
    const ProgramProfile& profile = ProgramProfile::current();
    if (profile.stores(ProgramProfile::DefectPicturePaths)) {
        visit(QStringLiteral("m_strOrgImgPath"), self.m_strOrgImgPath);
        visit(QStringLiteral("m_strDefectImgPath"), self.m_strDefectImgPath);
    }
    if (profile.stores(ProgramProfile::DefectInterpretation)) {
        visit(QStringLiteral("strInterpretDate"), self.strInterpretDate);
        visit(QStringLiteral("fRadioPixelLengthMM"), self.fRadioPixelLengthMM);
    }
}

DefectParam::DefectParam()
{
    ResetDescription();
}

void DefectParam::ResetDescription()
{
    const ProgramProfile::DefectDefaults defaults = ProgramProfile::current().defectDefaults();
    DefectName = defaults.nKind;
    DefectProperty = defaults.nProperty;
    DefectLevel = 0;
    fDistance = 0;
    fLength = 0;
    nRingStart = 0;
    nRingEnd = 0;
    // With the default kind -1, unsigned(-1) is far above 15, so the definition and the remark are
    // empty.
    strRemark = defaults.bDefinitionAsRemark ? GetDefectDefinition(unsigned(DefectName)) : QString();
    strInterpretDate.clear();
    // A neutral ratio of 1 until the report program's XML supplies one.
    fRadioPixelLengthMM = 1.0f;
}

void DefectParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kDefectParamElement);
    // The writer goes to the same listing the reader uses, so every element written here is one
    // that LoadFromXml looks for.
    VisitStoredFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}

bool DefectParam::LoadFromXml(const QDomElement& elem)
{
    QDomElement record;
    if (!FindRecordElement(elem, kDefectParamElement, record))
        return false;
    // Fields the record lacks keep their current values, which is why fromXMLString resets first.
    VisitStoredFields(*this, XmlFieldReader(record));
    return true;
}

QString DefectParam::toXMLString() const
{
    // SaveToXml nests the record under a root that also has this name; the reader's search below
    // the root skips the outer element.
    return RecordText(kDefectParamElement, [this](QDomDocument& doc, QDomElement& root) { SaveToXml(doc, root); });
}

bool DefectParam::fromXMLString(const QString& text)
{
    // The reset comes before the root is checked, so even a refused text leaves the description at
    // a new record's values.
    ResetDescription();
    // A root without the inner record reads nothing but is still a defect
    // text: the description stays reset.
    return ReadRecordText(text, kDefectParamElement, [this](const QDomElement& root) { LoadFromXml(root); });
}

QStringList DefectParam::GetDefectNames()
{
    // The index of each list is the stored kind, so the English list below must keep the
    // catalogue's kind order.
    if (ProgramProfile::current().sourceLanguage() == ProgramProfile::SourceLanguage::Chinese)
        return DefectCatalogue::GetDefectNames();
    return {QObject::tr("(PL) Rupture"),
            QObject::tr("(BX) Deformation"),
            QObject::tr("(FS) Corrosion"),
            QObject::tr("(CK) Misplaced"),
            QObject::tr("(QF) Undulation"),
            QObject::tr("(TJ)  Disjointed"),
            QObject::tr("(TL) Interface material shedding"),
            QObject::tr("(AJ) Secret connection of branch pipe"),
            QObject::tr("(CR) Foreign matter penetration"),
            QObject::tr("(SL) Leakage"),
            QObject::tr("(CJ) Deposition"),
            QObject::tr("(JG) Scaling"),
            QObject::tr("(ZW) Obstacle"),
            QObject::tr("(CQ) Residual wall, dam root"),
            QObject::tr("(SG) Root"),
            QObject::tr("(FZ) Scum")};
}

QString DefectParam::GetDefectDefinition(unsigned int kind)
{
    return DefectCatalogue::GetDefectDefinition(kind);
}

QStringList DefectParam::GetDefectLevelTexts(unsigned int kind)
{
    return DefectCatalogue::GetDefectLevelTexts(kind);
}

bool DefectParam::HasKnownKind() const
{
    // Compared as int, so -1 and every other negative kind fall outside, unlike the unsigned
    // catalogue lookups.
    return DefectName >= 0 && DefectName < int(DefectCatalogue::KindCount);
}

QString DefectParam::GetDefectNameText() const
{
    // Only -1 reads as normal; any other value outside 0..15, such as -2 or 16, reads as not
    // interpreted.
    if (DefectName == kNoDefect)
        return QObject::tr("(ZC)Normal");
    if (HasKnownKind())
        return GetDefectNames().at(DefectName);
    return QObject::tr("Don't interpretatin");
}

QString DefectParam::GetDefectPropertyText() const
{
    switch (DefectProperty) {
    case 0:
        return QObject::tr("Structural defects");
    case 1:
        return QObject::tr("Functional defects");
    default:
        return QString();
    }
}

QString DefectParam::GetDefectLevelText() const
{
    // The stored grade is zero-based: index 2 shows as level 3. A record without a known kind
    // shows no level.
    return HasKnownKind() ? QObject::tr("level %1").arg(DefectLevel + 1) : QString();
}

QString DefectParam::GetDefectPositionText() const
{
    // Distance with three decimals, clock positions padded to two digits: 12.5, 3 and 9 give
    // "Vertical 12.500 meters, ring to 0309".
    return QObject::tr("Vertical %1 meters, ring to %2%3")
        .arg(double(fDistance), 0, 'f', 3)
        .arg(nRingStart, 2, 10, QLatin1Char('0'))
        .arg(nRingEnd, 2, 10, QLatin1Char('0'));
}

QList<float> DefectParam::GetScoreList(int nKind)
{
    return DefectScores::Row(nKind);
}

float DefectParam::GetDefectScore() const
{
    // 0 for an unknown kind or a grade index outside 0..3.
    return DefectScores::Score(DefectName, DefectLevel);
}
