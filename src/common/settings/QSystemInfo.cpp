/*
 * Holds the report program's system settings, loaded once from a per-language XML file in the
 * program folder: thirteen common texts, one option list per option type, and the lists of persons
 * and equipment. The constructor reads the file and falls back to built-in defaults for everything
 * when it cannot; afterwards only saveXml writes the file. Option lists, persons and equipment sit
 * behind m_listLock and leave it as copies, while the common texts are plain members. Methods
 * named with Locked expect the caller to hold m_listLock already.
 */
#include "settings/QSystemInfo.h"

#include "helpers/LocalCodeText.h"
#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"
#include "settings/XmlDocumentFile.h"
#include "records/PipelineParam.h"
#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"

#include <QMutexLocker>
#include <QStringList>

#include <iterator>

namespace {

// A type's built-in list: its element name and its entries, both source texts that are translated
// only when a list is built.
struct DefaultOptionList
{
    const char* name;
    QVector<const char*> items;
};

// Element names and default entries by type, as the settings file keeps them.
const DefaultOptionList kDefaultOptions[QSystemInfo::OptionTypeCount] = {
    {QT_TRANSLATE_NOOP("QSystemInfo", "TestType"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "RoutineWitnessTest"), QT_TRANSLATE_NOOP("QSystemInfo", "RoutineInspection"),
      QT_TRANSLATE_NOOP("QSystemInfo", "SampleInspection"), QT_TRANSLATE_NOOP("QSystemInfo", "DelegateInspection"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Others")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "MoveMode"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "ArtificialTraction"), QT_TRANSLATE_NOOP("QSystemInfo", "FloatingRaft"),
      QT_TRANSLATE_NOOP("QSystemInfo", "CrawlerWalk"), QT_TRANSLATE_NOOP("QSystemInfo", "Others")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "BlockingWay"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "None"), QT_TRANSLATE_NOOP("QSystemInfo", "AirSeal"),
      QT_TRANSLATE_NOOP("QSystemInfo", "BrickPlug"), QT_TRANSLATE_NOOP("QSystemInfo", "AirBagBrickPlug"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Others")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "CatchmentWay"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "None"), QT_TRANSLATE_NOOP("QSystemInfo", "TempDrainPipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "TemporaryPumping"), QT_TRANSLATE_NOOP("QSystemInfo", "Others")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "HydrophobicWay"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "WaterCannon"), QT_TRANSLATE_NOOP("QSystemInfo", "HighPressureDredge"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Others"), QT_TRANSLATE_NOOP("QSystemInfo", "None")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "InspectionWellMaterial"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "Brick"), QT_TRANSLATE_NOOP("QSystemInfo", "Plastics"),
      QT_TRANSLATE_NOOP("QSystemInfo", "ReinforcedConcrete"), QT_TRANSLATE_NOOP("QSystemInfo", "UnKnow")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "ManholeCoversMaterial"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "CastIron"), QT_TRANSLATE_NOOP("QSystemInfo", "ReinforcedConcrete"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Plastics"), QT_TRANSLATE_NOOP("QSystemInfo", "UnKnow")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "PipeType"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "RainwaterPipeline"), QT_TRANSLATE_NOOP("QSystemInfo", "SeweragePipes"),
      QT_TRANSLATE_NOOP("QSystemInfo", "RainPollutionConfluencePipes"), QT_TRANSLATE_NOOP("QSystemInfo", "UnKnow")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "PipeMaterial"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "GlassSteelPipe"), QT_TRANSLATE_NOOP("QSystemInfo", "SteelPipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "ReinforcedConcretePipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "HDPE Double-WallCorrugatedPipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "ConcretePipe"), QT_TRANSLATE_NOOP("QSystemInfo", "PlasticsPipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "AsbestosCementPipe"), QT_TRANSLATE_NOOP("QSystemInfo", "CeramicPipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "ClayPipe"), QT_TRANSLATE_NOOP("QSystemInfo", "MasonryDitch"),
      QT_TRANSLATE_NOOP("QSystemInfo", "CastIconPipe"), QT_TRANSLATE_NOOP("QSystemInfo", "Reinforced-PVCU-Pipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Steel-PlasticCompositePipe"), QT_TRANSLATE_NOOP("QSystemInfo", "SandPipe"),
      QT_TRANSLATE_NOOP("QSystemInfo", "UnKnow")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "InterfaceShape"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "Circle"), QT_TRANSLATE_NOOP("QSystemInfo", "Rectangle"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Egg-Shaped"), QT_TRANSLATE_NOOP("QSystemInfo", "Y-Shaped")}},
    {QT_TRANSLATE_NOOP("QSystemInfo", "InerfaceForm"),
     {QT_TRANSLATE_NOOP("QSystemInfo", "RubberRingJoint"), QT_TRANSLATE_NOOP("QSystemInfo", "SocketRubberRingJoint"),
      QT_TRANSLATE_NOOP("QSystemInfo", "SleeveRubberRingJoint"),
      QT_TRANSLATE_NOOP("QSystemInfo", "ElectricalHotMeltTapeJoint"),
      QT_TRANSLATE_NOOP("QSystemInfo", "HeatShrinkableBeltJoint"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Cast-in-placeConcreteRingJoint"),
      QT_TRANSLATE_NOOP("QSystemInfo", "Cast-in-placeConcreteRingFlexibilityJoint"),
      QT_TRANSLATE_NOOP("QSystemInfo", "SteelMeshCementMortarJoint"), QT_TRANSLATE_NOOP("QSystemInfo", "UnKnow")}},
};

const QString kSystemInfoRoot = QStringLiteral("SystemInfoSettings");
const QString kCommonSettings = QStringLiteral("commonSettings");
const QString kOptionSettings = QStringLiteral("OptionSettings");
const QString kSelectedIndex = QStringLiteral("SelectedIndex");
const QString kItems = QStringLiteral("Items");
const QChar kItemSeparator = QLatin1Char(';');
const QString kPersonSettings = QStringLiteral("PersonSettings");
const QString kPerson = QStringLiteral("Person");
const QString kEquipmentSettings = QStringLiteral("EquipmentSettings");
const QString kEquipment = QStringLiteral("Equipment");

const char* const kDefaultPersonName = "Oskel Varne";
// The two default pieces of equipment keep their names (g_strEquipmentTypes)
// and these types in either language: they were fixed before any translation
// is installed.
const char* const kDefaultEquipmentTypes[] = {"KVT-QX420", "KVT-PDX(A)"};
const char* const kDefaultEquipmentNo = "20188000001";
const char* const kDefaultEquipmentCardId = "20180806001";

// A record from the first element of each field's name below `element`; a
// missing element leaves its field empty.
template <class Record> Record ReadRecord(const QDomElement& element)
{
    Record record;
    // Each field passes through the local code page helper into a fixed buffer of FieldSize bytes.
    Record::VisitFields(record, [&element](const QString& tag, char* field) {
        QString text;
        ReadXmlValue(element, tag, text);
        QStringToChars(text, field, Record::FieldSize);
    });
    return record;
}

// Every child element of `section`, in document order, whatever its name.
template <class Record> QList<Record> ReadRecords(const QDomElement& section)
{
    QList<Record> records;
    for (QDomElement element = section.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        records.append(ReadRecord<Record>(element));
    return records;
}

template <class Record>
void WriteRecords(QDomDocument& doc, QDomElement& root, const QString& sectionName, const QString& recordName,
                  const QList<Record>& records)
{
    // The section is written even for an empty list, so a reload lists nobody instead of taking
    // defaults.
    QDomElement section = doc.createElement(sectionName);
    for (const Record& record : records) {
        QDomElement element = doc.createElement(recordName);
        Record::VisitFields(record, [&](const QString& tag, const char* field) {
            QString text;
            // Each buffer is turned back into text through the local code page and written as one
            // child element named after its field.
            CharsToQString(field, Record::FieldSize, text);
            WriteXmlValue(doc, element, tag, text);
        });
        section.appendChild(element);
    }
    root.appendChild(section);
}

template <class Record> std::optional<Record> FindByName(const QList<Record>& records, const QString& name)
{
    // An empty name never matches; otherwise the first record whose stored name converts to
    // exactly that text is returned as a copy.
    if (name.isEmpty())
        return std::nullopt;
    for (const Record& record : records) {
        QString recordName;
        CharsToQString(record.Name, Record::FieldSize, recordName);
        if (recordName == name)
            return record;
    }
    return std::nullopt;
}

} // namespace

const char* const g_strEquipmentTypes[2] = {"CCTV Pipeline robot", "Pipeline periscope"};

// The thirteen common texts in file order; their element names go through
// translation like the file name, in reading and writing alike.
template <class Self, class Visit> void QSystemInfo::VisitCommonSettings(Self& self, Visit&& visit)
{
    visit(QSystemInfo::tr("InstitutionCode"), self.InstitutionCode);
    visit(QSystemInfo::tr("UnitName"), self.UnitName);
    visit(QSystemInfo::tr("UnitSite"), self.UnitSite);
    visit(QSystemInfo::tr("ContactNumber"), self.ContactNumber);
    visit(QSystemInfo::tr("PostCode"), self.PostCode);
    visit(QSystemInfo::tr("Contacts"), self.Contacts);
    visit(QSystemInfo::tr("Reporters"), self.Reporters);
    visit(QSystemInfo::tr("OriginPosition"), self.OriginPosition);
    visit(QSystemInfo::tr("Standard"), self.Standard);
    visit(QSystemInfo::tr("ReportTemplate"), self.ReportTemplate);
    visit(QSystemInfo::tr("Province"), self.Province);
    visit(QSystemInfo::tr("City"), self.City);
    visit(QSystemInfo::tr("District"), self.District);
}

QSystemInfo* QSystemInfo::getInstance()
{
    // Kept to the end of the process; worker threads may still read it.
    static QSystemInfo* const instance = new QSystemInfo;
    return instance;
}

QSystemInfo::QSystemInfo()
{
    // The file name goes through tr, so the installed translation may rename it; the language is
    // taken once, when the instance is made.
    const QString fileName =
        CLanguageSettings::getInstance()->IsChinese() ? tr("KVT_QX420_Settings.xml") : tr("KVT_QX420_Settings_En.xml");
    m_strFilePath = GetApplicationDirPath() + QLatin1Char('/') + fileName;
    // Nothing is saved here: the defaults stay in memory until saveXml is called.
    if (!loadXml()) {
        SetDefaultCommonSettings();
        for (int type = 0; type < OptionTypeCount; ++type)
            SetDefaultOptions(type);
        SetDefaultPersons();
        SetDefaultEquipments();
    }
}

void QSystemInfo::SetDefaultCommonSettings()
{
    // All thirteen texts are cleared first, so any that is not set below stays empty.
    VisitCommonSettings(*this, [](const QString&, QString& value) { value.clear(); });
    // The map opens where a section without valid coordinates is placed.
    OriginPosition = QString::number(PipelineParam::DefaultLongitude, 'g', 10) + QLatin1Char(',') +
                     QString::number(PipelineParam::DefaultLatitude, 'g', 10);
    Standard = tr("Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)");
    // This template name is not passed through tr and reads the same in either language.
    ReportTemplate = QStringLiteral("国家建设部标准报告模板");
    Province = tr("Velmark Province");
    City = tr("Tarvick");
    District = tr("Quarrow district");
}

void QSystemInfo::SetDefaultOptions(int type)
{
    // Takes the lock, then builds the list; loadXml and ReadOptionSettings already hold it and
    // call SetDefaultOptionsLocked directly.
    QMutexLocker lock(&m_listLock);
    SetDefaultOptionsLocked(type);
}

void QSystemInfo::SetDefaultOptionsLocked(int type)
{
    // An out-of-range type changes nothing.
    if (!IsOptionType(type))
        return;
    const DefaultOptionList& defaults = kDefaultOptions[type];
    // A fresh list replaces the old one; AddItem drops empty and repeated entries, and the
    // selection starts on the first entry.
    auto list = std::make_unique<OptionList>(tr(defaults.name));
    for (const char* item : defaults.items)
        list->AddItem(tr(item));
    list->SetSelectedIndex(0);
    // Moving the new list in frees the previous OptionList of that type.
    m_options[type] = std::move(list);
}

bool QSystemInfo::loadXml()
{
    QDomDocument doc;
    QDomElement root;
    // When LoadXmlDocument fails nothing has been changed yet, and the constructor then fills in
    // all defaults.
    if (!LoadXmlDocument(m_strFilePath, kSystemInfoRoot, doc, root))
        return false;

    // Defaults go in before reading, so any text the reader leaves untouched ends with its default
    // rather than an earlier value.
    SetDefaultCommonSettings();
    QDomElement section;
    if (ReadXmlElement(root, kCommonSettings, section))
        ReadCommonSettings(section);

    // The lock covers all option reading, whose helpers assume it is held.
    QMutexLocker lock(&m_listLock);
    if (ReadXmlElement(root, kOptionSettings, section)) {
        ReadOptionSettings(section);
    } else {
        for (int type = 0; type < OptionTypeCount; ++type)
            SetDefaultOptionsLocked(type);
    }
    // Released before the person and equipment setters, which take the lock themselves.
    lock.unlock();
    // A section that is there but empty lists nobody; a missing one gives
    // the defaults.
    if (ReadXmlElement(root, kPersonSettings, section))
        SetPersons(ReadRecords<PersonInfo>(section));
    else
        SetDefaultPersons();
    if (ReadXmlElement(root, kEquipmentSettings, section))
        SetEquipments(ReadRecords<EquipmentInfo>(section));
    else
        SetDefaultEquipments();
    return true;
}

// Builds the whole document in memory and writes it in one call; being const, it changes no
// setting.
bool QSystemInfo::saveXml(QString* error) const
{
    QDomDocument doc;
    QDomElement root;
    CreateXmlDocument(doc, root, kSystemInfoRoot);
    // Returns false without touching the file when no root element could be created.
    if (root.isNull())
        return false;
    QDomElement common = doc.createElement(kCommonSettings);
    VisitCommonSettings(*this, XmlFieldWriter(doc, common));
    root.appendChild(common);
    // Sections are written in the order loadXml reads them: common texts, options, persons,
    // equipment.
    WriteOptionSettings(doc, root);
    WriteRecords(doc, root, kPersonSettings, kPerson, GetPersons());
    WriteRecords(doc, root, kEquipmentSettings, kEquipment, GetEquipments());
    return SaveXmlDocument(m_strFilePath, doc, error);
}

void QSystemInfo::WriteOptionSettings(QDomDocument& doc, QDomElement& root) const
{
    QDomElement options = doc.createElement(kOptionSettings);
    QMutexLocker lock(&m_listLock);
    // Null slots are skipped and write no element.
    for (const std::unique_ptr<OptionList>& list : m_options) {
        if (!list)
            continue;
        // The element carries the list's own name; on reading only its position decides the type.
        // For entries Brick and Plastics with selection 1 it holds SelectedIndex="1" and Items
        // Brick;Plastics.
        QDomElement element = doc.createElement(list->GetName());
        element.setAttribute(kSelectedIndex, list->GetSelectedIndex());
        QStringList items;
        for (int i = 0; i < list->GetCount(); ++i)
            items << list->GetItem(i);
        WriteXmlValue(doc, element, kItems, items.join(kItemSeparator));
        options.appendChild(element);
    }
    root.appendChild(options);
}

void QSystemInfo::ReadCommonSettings(const QDomElement& common)
{
    VisitCommonSettings(*this, XmlFieldReader(common));
}

void QSystemInfo::ReadOptionSettings(const QDomElement& options)
{
    // The lists fill the types in document order; their names do not choose
    // the type.
    int type = 0;
    // Lists past the last type are ignored, and types without a list get their defaults.
    for (QDomElement list = options.firstChildElement(); !list.isNull() && type < OptionTypeCount;
         list = list.nextSiblingElement())
        ReadOptionList(type++, list);
    for (; type < OptionTypeCount; ++type)
        SetDefaultOptionsLocked(type);
}

void QSystemInfo::ReadOptionList(int type, const QDomElement& listElement)
{
    // The tag name becomes the list's name; a SelectedIndex that is missing or not a number reads
    // as 0.
    m_options[type] = std::make_unique<OptionList>(listElement.tagName());
    const int selected = listElement.attribute(kSelectedIndex, QStringLiteral("0")).toInt();
    QString items;
    // Items holds the entries joined by ';'; an empty or missing Items resets this type to its
    // built-in list first.
    ReadXmlValue(listElement, kItems, items);
    if (items.isEmpty())
        SetDefaultOptionsLocked(type);

    OptionList& list = *m_options[type];
    // An entry that ends with the placeholder is stored without it, and the
    // placeholder itself goes last.
    const QString unknown = OptionList::UnknownText();
    bool hadUnknown = false;
    const QStringList parts = items.split(kItemSeparator);
    for (const QString& part : parts) {
        // Example in English: parts Brick, PlasticUnknow and Unknow add Brick and Plastic, the
        // bare placeholder adds an empty text that AddItem refuses, and the placeholder is then
        // appended once, giving Brick, Plastic, Unknow.
        if (part.endsWith(unknown)) {
            list.AddItem(part.left(part.size() - unknown.size()));
            hadUnknown = true;
        } else {
            list.AddItem(part);
        }
    }
    if (hadUnknown)
        list.AddItem(unknown);
    // The check uses the count of stored parts, not of kept entries; an index at or past it falls
    // back to the first entry.
    list.SetSelectedIndex(selected < parts.size() ? selected : 0);
}

std::optional<OptionList> QSystemInfo::GetOptionList(int type) const
{
    if (!IsOptionType(type))
        return std::nullopt;
    QMutexLocker lock(&m_listLock);
    // The list is returned as a copy made under the lock.
    return *m_options[type];
}

bool QSystemInfo::SetOptionList(int type, const OptionList& list)
{
    if (!IsOptionType(type))
        return false;
    // The lock is held while the whole list, its name and selection included, is replaced by a
    // copy of `list`.
    QMutexLocker lock(&m_listLock);
    *m_options[type] = list;
    return true;
}

QString QSystemInfo::GetOption(int type, int index) const
{
    // An unknown type answers the placeholder, as an index outside a list does.
    if (!IsOptionType(type))
        return OptionList::UnknownText();
    QMutexLocker lock(&m_listLock);
    return m_options[type]->GetItem(index);
}

QString QSystemInfo::GetSelectedOption(int type) const
{
    if (!IsOptionType(type))
        return OptionList::UnknownText();
    QMutexLocker lock(&m_listLock);
    return m_options[type]->GetSelectedItem();
}

int QSystemInfo::FindOption(int type, const QString& text) const
{
    if (!IsOptionType(type))
        return -1;
    QMutexLocker lock(&m_listLock);
    // The first entry that contains the text, as IndexOf decides.
    return m_options[type]->IndexOf(text);
}

bool QSystemInfo::AddOption(int type, const QString& text)
{
    if (!IsOptionType(type))
        return true;
    QMutexLocker lock(&m_listLock);
    return m_options[type]->AddItem(text);
}

void QSystemInfo::MatchAndAddOption(int type, int& index, QString& text)
{
    if (!IsOptionType(type))
        return;
    QMutexLocker lock(&m_listLock);
    OptionList& list = *m_options[type];
    // With index -1 the text picks the index, still -1 when no entry contains it; otherwise the
    // index picks the text, the placeholder when it lies outside the list. The text is then added,
    // which does nothing when it is already an entry: a new text Stone is appended, before the
    // placeholder when that is last.
    if (index == -1)
        index = list.IndexOf(text);
    else
        text = list.GetItem(index);
    list.AddItem(text);
}

QList<PersonInfo> QSystemInfo::GetPersons() const
{
    QMutexLocker lock(&m_listLock);
    return m_persons;
}

void QSystemInfo::SetPersons(const QList<PersonInfo>& persons)
{
    // Replaces the whole list under the lock; the persons read by loadXml arrive this way.
    QMutexLocker lock(&m_listLock);
    m_persons = persons;
}

QList<EquipmentInfo> QSystemInfo::GetEquipments() const
{
    QMutexLocker lock(&m_listLock);
    return m_equipments;
}

void QSystemInfo::SetEquipments(const QList<EquipmentInfo>& equipments)
{
    QMutexLocker lock(&m_listLock);
    m_equipments = equipments;
}

std::optional<PersonInfo> QSystemInfo::GetPerson(const QString& name) const
{
    QMutexLocker lock(&m_listLock);
    // The lookup runs under the lock and returns a copy, so the caller's record does not change
    // with the list.
    return FindByName(m_persons, name);
}

std::optional<EquipmentInfo> QSystemInfo::GetEquipment(const QString& name) const
{
    QMutexLocker lock(&m_listLock);
    return FindByName(m_equipments, name);
}

QSystemInfo::Content QSystemInfo::GetContent() const
{
    Content content;
    // Common texts go in VisitCommonSettings order, the order SetContent reads them back.
    VisitCommonSettings(*this, [&content](const QString&, const QString& value) { content.commonTexts << value; });
    QMutexLocker lock(&m_listLock);
    // Every option list, person and equipment record is copied while the lock is held.
    for (const std::unique_ptr<OptionList>& list : m_options)
        content.options.push_back(*list);
    content.persons = m_persons;
    content.equipments = m_equipments;
    return content;
}

void QSystemInfo::SetContent(const Content& content)
{
    // Common texts are set without the lock, as GetContent reads them without it.
    int text = 0;
    // A content with fewer than thirteen texts leaves the rest empty, since value() answers a
    // default, empty string past the end.
    VisitCommonSettings(*this, [&](const QString&, QString& value) { value = content.commonTexts.value(text++); });
    QMutexLocker lock(&m_listLock);
    // Only types present in both are replaced; extra lists are ignored and missing ones keep their
    // current list.
    for (size_t type = 0; type < content.options.size() && type < std::size(m_options); ++type)
        m_options[type] = std::make_unique<OptionList>(content.options[type]);
    m_persons = content.persons;
    m_equipments = content.equipments;
}

void QSystemInfo::SetDefaultPersons()
{
    // The default list holds one person with only a name; the other fields stay zero-filled.
    PersonInfo person;
    QStringToChars(QString::fromLatin1(kDefaultPersonName), person.Name, PersonInfo::FieldSize);
    SetPersons({person});
}

void QSystemInfo::SetDefaultEquipments()
{
    QList<EquipmentInfo> equipments;
    // One record per default name, paired by index with its type; both share the same number and
    // card id, and only the manufacturer passes through tr.
    for (size_t i = 0; i < std::size(g_strEquipmentTypes); ++i) {
        EquipmentInfo equipment;
        QStringToChars(QString::fromLatin1(g_strEquipmentTypes[i]), equipment.Name, EquipmentInfo::FieldSize);
        QStringToChars(QString::fromLatin1(kDefaultEquipmentTypes[i]), equipment.Type, EquipmentInfo::FieldSize);
        QStringToChars(QString::fromLatin1(kDefaultEquipmentNo), equipment.No, EquipmentInfo::FieldSize);
        QStringToChars(QString::fromLatin1(kDefaultEquipmentCardId), equipment.CardID, EquipmentInfo::FieldSize);
        QStringToChars(tr("Kestrova"), equipment.Manufacturers, EquipmentInfo::FieldSize);
        equipments.append(equipment);
    }
    SetEquipments(equipments);
}
