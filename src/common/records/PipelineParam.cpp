/*
 * Reads, writes and shows one pipe section record. The stored fields are listed once in four
 * visitor groups (head, body, details and well depths). Each group is driven by XmlFieldWriter on
 * save and by XmlFieldReader on load, so names and order match both ways, and the current
 * ProgramProfile decides which groups and optional fields take part. Loading reads the head,
 * replaces coordinates outside the country when the profile checks them, then reads the body, the
 * two wells and the details. The well depths are seeded before they are read, so absent ones get
 * derived values. The remaining methods turn type, material, direction, region and soil values
 * into texts or assessment factors, and back.
 */
#include "records/PipelineParam.h"

#include "ProgramProfile.h"
#include "records/XmlDocumentHelper.h"
#include "records/RegionSoilCategories.h"
#include "records/XmlHelper.h"

#include <QDomNodeList>
#include <QObject>

namespace {

const QString kPipelineParamElement = QStringLiteral("PipelineParam");
// The section's own text wraps the record in this root, unlike DefectParam, whose root takes the
// record's name.
const QString kDocumentRoot = QStringLiteral("KVT_CONFIG");
// Wells are found by this tag at any depth below the section record, as elementsByTagName searches
// all descendants.
const QString kWellElement = QStringLiteral("WellParam");

// Coordinates inside the country, in degrees, bounds included.
constexpr double kMinLatitude = 4.0;
// Bounds are inclusive: a latitude of exactly 53.0 stays, while 53.01 is replaced by
// DefaultLatitude.
constexpr double kMaxLatitude = 53.0;
constexpr double kMinLongitude = 73.0;
constexpr double kMaxLongitude = 135.0;

// Assessment factors by class 0..3: K by the area, T by the soil.
constexpr int kClassCount = 4;
// Indexed by nAreaProperty and nSoilProperty: area class 1 gives K 6, soil class 3 gives T 10.
constexpr int kAreaImportance[kClassCount] = {10, 6, 3, 0};
constexpr int kSoilFactor[kClassCount] = {0, 6, 8, 10};

int FactorOfClass(const int (&factors)[kClassCount], int nClass)
{
    // Negative or too large classes give 0 instead of indexing past the array.
    return nClass >= 0 && nClass < kClassCount ? factors[nClass] : 0;
}

// The index of the category written exactly as the text (case included);
// 0 for an empty text and a text of no category.
int CategoryOfText(const QStringList& categories, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // indexOf compares exactly, so a text that differs only in case or spacing maps to category 0,
    // like an empty text.
    const int nIndex = categories.indexOf(text);
    return nIndex < 0 ? 0 : nIndex;
}

} // namespace

// Self is PipelineParam or const PipelineParam, so one listing serves both writer and reader. The
// well type sits between the end well number and the elevation, and only when the profile stores
// SectionWellType.
template <class Self, class Visit> void PipelineParam::VisitHeadFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("strStartWellID"), self.strStartWellID);
    visit(QStringLiteral("strEndWellID"), self.strEndWellID);
    if (ProgramProfile::current().stores(ProgramProfile::SectionWellType))
        visit(QStringLiteral("nWellType"), self.nWellType);
    visit(QStringLiteral("fWellElevation"), self.fWellElevation);
    visit(QStringLiteral("fWellLatitude"), Exactly(self.fWellLatitude));
    visit(QStringLiteral("fWellLongitude"), Exactly(self.fWellLongitude));
}

template <class Self, class Visit> void PipelineParam::VisitBodyFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("nPipeSectionType"), self.nPipeSectionType);
    visit(QStringLiteral("nPipeSectionMaterial"), self.nPipeSectionMaterial);
    visit(QStringLiteral("strPipeSectionMaterial"), self.strPipeSectionMaterial);
    visit(QStringLiteral("nPipeSectionDiameter"), self.nPipeSectionDiameter);
    visit(QStringLiteral("fPipeSectionLen"), self.fPipeSectionLen);
    visit(QStringLiteral("fBuriedDepth"), self.fBuriedDepth);
    visit(QStringLiteral("fPipeBranchDepth"), self.fPipeBranchDepth);
    visit(QStringLiteral("nTestDirction"), self.nTestDirction);
    visit(QStringLiteral("strOwnUnit"), self.strOwnUnit);
    visit(QStringLiteral("fDesignGrade"), self.fDesignGrade);
    visit(QStringLiteral("nEvaluationCriteria"), self.nEvaluationCriteria);
    visit(QStringLiteral("nAreaProperty"), self.nAreaProperty);
    visit(QStringLiteral("nSoilProperty"), self.nSoilProperty);
    visit(QStringLiteral("nLoadStatus"), self.nLoadStatus);
    // The remark is the last body field and takes part only with SectionDetails, so the
    // acquisition text's body ends at nLoadStatus.
    if (ProgramProfile::current().stores(ProgramProfile::SectionDetails))
        visit(QStringLiteral("strRemark"), self.strRemark);
}

template <class Self, class Visit> void PipelineParam::VisitDetailFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("fCrawlerGrade"), self.fCrawlerGrade);
    visit(QStringLiteral("nAreaShape"), self.nAreaShape);
    visit(QStringLiteral("nInterafaceFormat"), self.nInterafaceFormat);
}

template <class Self, class Visit> void PipelineParam::VisitWellDepthFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("fstartBuriedDepth"), self.fstartBuriedDepth);
    visit(QStringLiteral("fendBuriedDepth"), self.fendBuriedDepth);
}

PipelineParam::PipelineParam()
{
    InitDefault();
}

void PipelineParam::InitDefault()
{
    const ProgramProfile& profile = ProgramProfile::current();
    const ProgramProfile::SectionDefaults defaults = profile.sectionDefaults();
    // The same switch that replaces out-of-range coordinates on reading also starts new sections
    // at the defaults, because 0,0 would itself be out of range and replaced.
    const bool atDefaultCoordinates = profile.checksSectionCoordinates();
    strStartWellID = QStringLiteral("Well_1");
    strEndWellID = QStringLiteral("Well_2");
    nWellType = 1;
    fWellElevation = 0;
    fWellLatitude = atDefaultCoordinates ? DefaultLatitude : 0;
    fWellLongitude = atDefaultCoordinates ? DefaultLongitude : 0;
    nPipeSectionType = 0;
    // Index 2 is the reinforced concrete pipe in both PipeMaterialNames and MaterialText, matching
    // the typed material set next.
    nPipeSectionMaterial = 2;
    strPipeSectionMaterial = profile.sourceLanguage() == ProgramProfile::SourceLanguage::English
                                 ? QObject::tr("ReinforcedConcretePipe")
                                 : QObject::tr("GH钢筋混凝土管");
    nPipeSectionDiameter = 600;
    fPipeSectionLen = defaults.fPipeSectionLen;
    fBuriedDepth = 0;
    fPipeBranchDepth = defaults.fPipeBranchDepth;
    nTestDirction = 0;
    strOwnUnit.clear();
    fDesignGrade = 0;
    nEvaluationCriteria = 0;
    nAreaProperty = 0;
    nSoilProperty = 0;
    nLoadStatus = 0;
    strRemark.clear();
    // The wells get 1# and 2#, not the section's Well_1 and Well_2; ReadWells seeds them from the
    // section numbers instead.
    ResetWells(QStringLiteral("1#"), QStringLiteral("2#"));
    fCrawlerGrade = 0;
    nAreaShape = 0;
    nInterafaceFormat = 0;
    // LoadFromXml overwrites these with 0 and fBuriedDepth before it reads, so 2.5 and 3.0 stand
    // only for a section never loaded with SectionDetails.
    fstartBuriedDepth = 2.5f;
    fendBuriedDepth = 3.0f;
    strBuildDate = QString::fromLatin1(defaults.szBuildDate);
    // Without the names the list is empty, and PipeSectionTexts::MaterialText then shows the typed
    // material for every index.
    m_listPipeMaterial = defaults.bMaterialNames ? PipeMaterialNames() : QStringList();
}

QStringList PipelineParam::PipeMaterialNames()
{
    // The names as written, whatever translation is installed: they are
    // translated where they are shown.
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("QObject", "BL玻璃钢管"),
                                         QT_TRANSLATE_NOOP("QObject", "GG钢管"),
                                         QT_TRANSLATE_NOOP("QObject", "GH钢筋混凝土管"),
                                         QT_TRANSLATE_NOOP("QObject", "HDPE双壁波纹管"),
                                         QT_TRANSLATE_NOOP("QObject", "HN混凝土管"),
                                         QT_TRANSLATE_NOOP("QObject", "SL塑料管"),
                                         QT_TRANSLATE_NOOP("QObject", "SM石棉水泥管"),
                                         QT_TRANSLATE_NOOP("QObject", "TC陶瓷管"),
                                         QT_TRANSLATE_NOOP("QObject", "TT陶土管"),
                                         QT_TRANSLATE_NOOP("QObject", "ZS砖石沟"),
                                         QT_TRANSLATE_NOOP("QObject", "ZT铸铁管"),
                                         QT_TRANSLATE_NOOP("QObject", "钢塑料复合管"),
                                         QT_TRANSLATE_NOOP("QObject", "砂管")};
    // Rebuilt on each call from the UTF-8 literals. The position of each name is the value stored
    // in nPipeSectionMaterial, so existing entries keep their places.
    QStringList names;
    for (const char* szName : kNames)
        names << QString::fromUtf8(szName);
    return names;
}

void PipelineParam::ResetWells(const QString& strStart, const QString& strEnd)
{
    m_StartWell.Init(strStart, true);
    m_EndWell.Init(strEnd, false);
}

void PipelineParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kPipelineParamElement);
    // One writer for all groups writes the fields in this order: head, body, wells, details,
    // depths, build date.
    const XmlFieldWriter write(doc, record);
    VisitHeadFields(*this, write);
    VisitBodyFields(*this, write);
    // Without SectionDetails, no wells, details or depths are written, yet the build date always
    // closes the record.
    if (ProgramProfile::current().stores(ProgramProfile::SectionDetails)) {
        m_StartWell.SaveToXml(doc, record);
        m_EndWell.SaveToXml(doc, record);
        VisitDetailFields(*this, write);
        VisitWellDepthFields(*this, write);
    }
    write(QStringLiteral("strBuildDate"), strBuildDate);
    parent.appendChild(record);
}

bool PipelineParam::LoadFromXml(const QDomElement& elem)
{
    QDomElement record;
    if (!FindRecordElement(elem, kPipelineParamElement, record))
        return false;
    const XmlFieldReader read(record);
    const ProgramProfile& profile = ProgramProfile::current();
    VisitHeadFields(*this, read);
    // Checked right after the head, before the rest is read; a profile that does not check keeps
    // whatever the text holds, even 0 or values out of range.
    if (profile.checksSectionCoordinates())
        ReplaceOutOfRangeCoordinates();
    VisitBodyFields(*this, read);
    if (profile.stores(ProgramProfile::SectionDetails)) {
        ReadWells(record);
        VisitDetailFields(*this, read);
        // A section written without depths at its wells takes 0 at the start
        // and its own buried depth at the end.
        fstartBuriedDepth = 0;
        fendBuriedDepth = fBuriedDepth;
        // The seeds above need fBuriedDepth, which the body read has already set. Depths the text
        // carries replace the seeds: with fBuriedDepth 1.8 and no well depths, the section ends
        // with 0 and 1.8.
        VisitWellDepthFields(*this, read);
    }
    // Read under every profile, matching the writer.
    read(QStringLiteral("strBuildDate"), strBuildDate);
    return true;
}

void PipelineParam::ReplaceOutOfRangeCoordinates()
{
    // Written as "inside" so that a text that reads as no number at all
    // ("nan") is replaced too.
    if (!(fWellLatitude >= kMinLatitude && fWellLatitude <= kMaxLatitude))
        fWellLatitude = DefaultLatitude;
    if (!(fWellLongitude >= kMinLongitude && fWellLongitude <= kMaxLongitude))
        fWellLongitude = DefaultLongitude;
}

void PipelineParam::ReadWells(const QDomElement& record)
{
    // The section's own well numbers stand when the text carries no wells,
    // as texts of the acquisition program never do. Only the first two wells
    // count: a section has a start and an end well.
    ResetWells(strStartWellID, strEndWellID);
    const QDomNodeList wells = record.elementsByTagName(kWellElement);
    // A text with one well sets only the start well; the end well keeps the section's end number.
    if (wells.size() > 0)
        m_StartWell.LoadFromXml(wells.item(0).toElement());
    if (wells.size() > 1)
        m_EndWell.LoadFromXml(wells.item(1).toElement());
}

QString PipelineParam::toXMLString() const
{
    return RecordText(kDocumentRoot, [this](QDomDocument& doc, QDomElement& root) { SaveToXml(doc, root); });
}

bool PipelineParam::fromXMLString(const QString& text)
{
    // A document of the right kind counts as read even when it holds no
    // section: the record then keeps its values.
    return ReadRecordText(text, kDocumentRoot, [this](const QDomElement& root) { LoadFromXml(root); });
}

QString PipelineParam::PipeTypeText(int nType)
{
    const QStringList types = {QObject::tr("Rainwater pipe"), QObject::tr("Sewerage pipe"),
                               QObject::tr("Combined Sewer")};
    // value() gives the fallback for any index outside 0..2, negative ones included.
    return types.value(nType, QObject::tr("Unknow"));
}

QString PipelineParam::MaterialText(int nMaterial)
{
    const QStringList materials = {QObject::tr("BL Glass steel tube"),
                                   QObject::tr("GG Steel tube"),
                                   QObject::tr("GH Reinforced concrete pipe"),
                                   QObject::tr("HDPE Double-wall corrugated pipe"),
                                   QObject::tr("HN Concrete pipe"),
                                   QObject::tr("SL Plastic pipe"),
                                   QObject::tr("SM Asbestos cement pipe"),
                                   QObject::tr("TC Ceramic tube"),
                                   QObject::tr("TT Vitrified clay pipe"),
                                   QObject::tr("ZS Masonry ditch"),
                                   QObject::tr("ZT Cast-iron pipe")};
    // Covers indexes 0..10; any other index, 11 and 12 of PipeMaterialNames included, shows
    // Unknow.
    return materials.value(nMaterial, QObject::tr("Unknow"));
}

QString PipelineParam::GetPipeTypeText() const
{
    return PipeTypeText(nPipeSectionType);
}

QString PipelineParam::GetMaterialText() const
{
    return MaterialText(nPipeSectionMaterial);
}

QString PipelineParam::GetWellSectionText() const
{
    // Uses the well records' numbers, not strStartWellID and strEndWellID: a freshly defaulted
    // section reads "1#~2#".
    return m_StartWell.strWellNum + QLatin1Char('~') + m_EndWell.strWellNum;
}

QString PipelineParam::GetTestDirectionText() const
{
    return nTestDirction == 0 ? QObject::tr("Downcurrent") : QObject::tr("Countercurrent");
}

void PipelineParam::SetTestDirectionText(const QString& text)
{
    // Compared with the text under the installed translation: any other text, an empty one or one
    // in another language, sets against the flow.
    nTestDirction = text == QObject::tr("Downcurrent") ? 0 : 1;
}

void PipelineParam::SetAreaPropertyText(const QString& text)
{
    nAreaProperty = CategoryOfText(GetRegionTypeList(), text);
}

void PipelineParam::SetSoilPropertyText(const QString& text)
{
    nSoilProperty = CategoryOfText(GetSoilTypeList(), text);
}

QString PipelineParam::GetSectionID() const
{
    // A defaulted section reads "Well_1-Well_2".
    return strStartWellID + QLatin1Char('-') + strEndWellID;
}

QString PipelineParam::GetPipeTypeName() const
{
    const QStringList types = {QObject::tr("YS雨水管道"), QObject::tr("WS污水管道"), QObject::tr("HS雨污合流管道")};
    // value() without a fallback gives an empty text for a type outside 0..2.
    return types.value(nPipeSectionType);
}

int PipelineParam::GetAreaImportance() const
{
    // For example, nAreaProperty 2 gives K 3, and 7 gives 0.
    return FactorOfClass(kAreaImportance, nAreaProperty);
}

int PipelineParam::GetSoilFactor() const
{
    return FactorOfClass(kSoilFactor, nSoilProperty);
}
