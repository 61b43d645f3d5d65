#pragma once

#include "settings/EquipmentInfo.h"
#include "settings/OptionList.h"
#include "settings/PersonInfo.h"

#include <QDomElement>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The names of the two kinds of equipment, as the default records carry
// them: "CCTV Pipeline robot", then "Pipeline periscope" (untranslated).
extern const char* const g_strEquipmentTypes[2];

// The report program's system settings: the inspection unit's common data,
// the eleven option lists that fill the choice fields of the project and
// pipe-section records, the people who inspect or report and the inspection
// equipment. One instance per process, loaded from the per-language settings
// file in the program folder when first asked for, and falling back to the
// defaults when that file cannot be read.
//
// The lists may be read and changed from worker threads (a thread that reads
// inspection files adds their pipe materials, the data export reads the
// people), so every list operation below holds the lists' lock and nothing
// hands out a list itself: the settings dialog edits copies and stores them
// back.
class QSystemInfo : public QObject
{
    Q_OBJECT

public:
    enum OptionType {
        TestType,
        MoveMode,
        BlockingWay,
        CatchmentWay,
        HydrophobicWay,
        InspectionWellMaterial,
        ManholeCoversMaterial,
        PipeType,
        PipeMaterial,
        InterfaceShape,
        InerfaceForm,
        OptionTypeCount
    };

    // Everything the settings dialog edits, held by value: the common texts
    // in file order, the option lists by type, the people and the equipment.
    struct Content
    {
        QStringList commonTexts;
        std::vector<OptionList> options;
        QList<PersonInfo> persons;
        QList<EquipmentInfo> equipments;
    };

    static QSystemInfo* getInstance();

    // Replaces the common texts, option lists, people and equipment by the
    // file's; sections the file lacks take their defaults. False, with nothing
    // changed, when the file cannot be read or is not a system settings file.
    bool loadXml();
    // Writes the whole file; false, logged, when it cannot be written (the
    // previous file then stays as it was), with why in `error` when given.
    bool saveXml(QString* error = nullptr) const;
    // The settings file, as loadXml and saveXml use it.
    const QString& GetFilePath() const { return m_strFilePath; }

    // A copy of the list; none for a type outside 0..10.
    std::optional<OptionList> GetOptionList(int type) const;
    // Replaces the list of a type; false for a type outside 0..10.
    bool SetOptionList(int type, const OptionList& list);
    // The entry, or "Unknow" for a type or index outside the lists.
    QString GetOption(int type, int index) const;
    // The selected entry, or "Unknow" for a type or selection outside the lists.
    QString GetSelectedOption(int type) const;
    // The first entry that equals or contains the text; -1 when there is
    // none, the text is empty or the type lies outside the lists.
    int FindOption(int type, const QString& text) const;
    // Adds the text unless it is empty or already listed; a type outside the
    // lists changes nothing and counts as done.
    bool AddOption(int type, const QString& text);
    // In one step: an index of -1 takes the index of the text (see
    // FindOption), any other index gives its entry as the text (see
    // GetOption); then the text is added (see AddOption).
    void MatchAndAddOption(int type, int& index, QString& text);

    QList<PersonInfo> GetPersons() const;
    void SetPersons(const QList<PersonInfo>& persons);
    QList<EquipmentInfo> GetEquipments() const;
    void SetEquipments(const QList<EquipmentInfo>& equipments);
    // The first record whose name equals the text; none for an empty text.
    std::optional<PersonInfo> GetPerson(const QString& name) const;
    std::optional<EquipmentInfo> GetEquipment(const QString& name) const;

    Content GetContent() const;
    // Puts back what GetContent gave.
    void SetContent(const Content& content);

    void SetDefaultCommonSettings();
    // A new default list for one type, its first entry selected.
    void SetDefaultOptions(int type);
    void SetDefaultPersons();
    void SetDefaultEquipments();

    QString InstitutionCode;
    QString UnitName;
    QString UnitSite;
    QString ContactNumber;
    QString PostCode;
    QString Contacts;
    QString Reporters;
    QString OriginPosition; // map centre: "longitude,latitude" in degrees
    QString Standard;
    QString ReportTemplate;
    QString Province;
    QString City;
    QString District;

private:
    QSystemInfo();

    static bool IsOptionType(int type) { return type >= 0 && type < OptionTypeCount; }
    void SetDefaultOptionsLocked(int type);
    void ReadCommonSettings(const QDomElement& common);
    void ReadOptionSettings(const QDomElement& options);
    void ReadOptionList(int type, const QDomElement& listElement);
    void WriteOptionSettings(QDomDocument& doc, QDomElement& root) const;

    template <class Self, class Visit> static void VisitCommonSettings(Self& self, Visit&& visit);

    QString m_strFilePath;
    mutable QMutex m_listLock;
    std::unique_ptr<OptionList> m_options[OptionTypeCount];
    QList<PersonInfo> m_persons;
    QList<EquipmentInfo> m_equipments;
};
